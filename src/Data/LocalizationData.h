// A row of the text table: one text in every language.
#pragma once

#include "Data/Column.h"
#include "Data/LocalizationType.h"

namespace quintrel {

struct LocalizationData {
    int ID = 0;
    /// In the order of kLanguages.
    std::array<std::string, kLanguages.size()> Texts;

    /// In the current language. Empty when the table has none: no other language stands in.
    const std::string& GetText() const;
    const std::string& GetText(LocalizationType language) const { return Texts[LanguageIndex(language)]; }

    /// Fixes the current language, which until then is the saved one. For the language holder to call.
    static void UseLanguage(LocalizationType language);

    static ColumnList<LocalizationData> Columns();
};

}  // namespace quintrel
