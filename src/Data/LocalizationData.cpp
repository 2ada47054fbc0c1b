/*
 * Picks a row's text by the current language, which the application's state holds once UseLanguage
 * has run, and binds each language's column of the text table to its slot in Texts.
 */
#include "Data/LocalizationData.h"

#include "Data/UserData.h"
#include "Engine/Core/Application.h"

namespace quintrel {

namespace {

struct LoadedLanguage {
    std::optional<LocalizationType> Type;
};

}  // namespace

const std::string& LocalizationData::GetText() const {
    const auto& loaded = App().State<LoadedLanguage>().Type;
    // Until UseLanguage has run, the saved language is read anew on each call.
    return GetText(loaded ? *loaded : UserData::Localization());
}

void LocalizationData::UseLanguage(LocalizationType language) {
    App().State<LoadedLanguage>().Type = language;
}

ColumnList<LocalizationData> LocalizationData::Columns() {
    ColumnList<LocalizationData> columns{{"ID", &LocalizationData::ID}};
    for (std::size_t index = 0; index < kLanguages.size(); ++index) {
        // The index is captured by value, since the parser is called after the loop has ended.
        columns.emplace_back(kLanguages[index].Column, [index](LocalizationData& row, std::string_view text) {
            return ParseCell(text, row.Texts[index]);
        });
    }
    return columns;
}

}  // namespace quintrel
