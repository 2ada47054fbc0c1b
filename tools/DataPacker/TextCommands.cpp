/*
 * Gathers the texts of each language from CSV files and writes them as one table, or writes their
 * ids as a C++ header. ReadLanguages sorts the files by the name of their folder and checks the
 * English names; ReadAllLanguages goes on to compare each language with English. PackTexts needs
 * the full check, while WriteTextIds stops at the first stage, so the header can be written while
 * translations are still missing. File and line travel with each text, so that later checks can
 * point at its source.
 */
#include "DataPacker/TextCommands.h"

#include <map>

#include "Data/LocalizationType.h"
#include "DataPacker/CsvSource.h"
#include "Tools/Parse.h"

namespace quintrel {

namespace {

// Name is filled for English only and stays empty in other languages.
struct SourceText {
    Path File;
    int Line = 0;
    std::string Name;
    std::string Wording;
};

/// By id.
using Texts = std::map<int, SourceText>;
/// In the order of the table's columns.
using Languages = std::map<LocalizationType, Texts>;

// The name becomes a constant in the generated header, so it must be a valid identifier: QuitTitle
// passes, quitTitle and Quit_Title do not. The lambda takes an unsigned char because isalnum is
// undefined for negative values.
bool IsName(std::string_view name) {
    const auto alphanumeric = [](unsigned char c) { return std::isalnum(c) != 0; };
    return !name.empty() && name[0] >= 'A' && name[0] <= 'Z' && std::ranges::all_of(name, alphanumeric);
}

/// Each "{...}" of the text; a translation may order and repeat them as it needs.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // The closing brace is left out: "{0} of {1}" gives "{0" and "{1". Without a closing brace
        // the piece runs to the end of the text. The views point into the text, which must outlive
        // the set.
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

Status ReadFile(const Path& file, bool isEnglish, Texts& texts) {
    const auto source = CsvSource::Read(file);
    if (!source) return Failure{source.Error()};
    const Cells header = isEnglish ? Cells{"ID", "Name", "Text"} : Cells{"ID", "Text"};
    if (source->Header.Values != header) {
        return Refuse(file, source->Header.Number, "the header must be {}", fmt::join(header, ","));
    }
    for (const auto& [line, cells] : source->Rows) {
        // A cell that is no number becomes 0 and is refused together with zero and negative IDs.
        const int id = ParseNumber<int>(cells.front()).value_or(0);
        if (id <= 0) return Refuse(file, line, "the ID must be a number above 0");
        if (isEnglish && !IsName(cells[1])) return Refuse(file, line, "the name must be like QuitTitle");
        if (TrimBlanks(cells.back()).empty()) return Refuse(file, line, "the text is empty");
        // The map may already hold texts from other files of the language, so a repeated ID is
        // found across files too. The first text stays, and the message says where it is.
        const auto [entry, added] =
            texts.emplace(id, SourceText{file, line, isEnglish ? cells[1] : "", cells.back()});
        if (!added)
            return Refuse(file, line, "the ID {} is taken by {}:{}", id, entry->second.File.string(),
                          entry->second.Line);
    }
    return kDone;
}

// Two texts of one name would define the same constant twice in the header. Texts are visited by
// id, so the higher id is the one refused.
Status CheckNames(const Texts& english) {
    std::map<std::string_view, int> ids;
    for (const auto& [id, text] : english) {
        const auto [entry, added] = ids.emplace(text.Name, id);
        if (!added)
            return Refuse(text.File, text.Line, "the name {} is taken by text {}", text.Name, entry->second);
    }
    return kDone;
}

Status CheckTranslation(const Texts& english, const Texts& texts, LocalizationType language) {
    for (const auto& [id, text] : texts) {
        const auto original = english.find(id);
        if (original == english.end()) return Refuse(text.File, text.Line, "there is no English text {}", id);
        if (Placeholders(text.Wording) != Placeholders(original->second.Wording)) {
            return Refuse(text.File, text.Line, "the placeholders differ from those of \"{}\"",
                          original->second.Wording);
        }
    }
    // The loop above finds texts that English lacks; this one finds those that the translation
    // lacks. A missing text has no line of its own, so the refusal points at the English one.
    for (const auto& [id, text] : english) {
        if (texts.contains(id)) continue;
        return Refuse(text.File, text.Line, "text {} is missing in {}", id,
                      kLanguages[LanguageIndex(language)].Column);
    }
    return kDone;
}

Result<Languages> ReadLanguages(const std::vector<Path>& sources) {
    Languages languages;
    // Creates the English entry even if no file fills it, so that later lookups with at() find it.
    // The reference stays valid while other languages are added, as a std::map does not move its
    // entries.
    const Texts& english = languages[LocalizationType::en];
    for (const Path& file : sources) {
        const std::string code = file.parent_path().filename();
        LocalizationType language{};
        // An enumerator cannot contain a hyphen, so a folder named like xx-YY is looked up as
        // xx_YY. Several files in one folder fill the same language.
        if (!FromName(ReplaceAll(code, "-", "_"), language))
            return Refuse(file, 1, "{} is no language code", code);
        const Status read = ReadFile(file, language == LocalizationType::en, languages[language]);
        if (!read) return Failure{read.Error()};
    }
    if (const Status named = CheckNames(english); !named) return Failure{named.Error()};
    return languages;
}

Result<Languages> ReadAllLanguages(const std::vector<Path>& sources) {
    auto languages = ReadLanguages(sources);
    // Relies on the languages being numbered from 1 without gaps. English is compared with itself,
    // which passes.
    for (int number = 1; languages && number <= Count(kLanguages); ++number) {
        const auto language = static_cast<LocalizationType>(number);
        // The [] gives a language without files an empty entry, so it is refused for its first
        // missing text.
        const Status whole =
            CheckTranslation(languages->at(LocalizationType::en), (*languages)[language], language);
        if (!whole) return Failure{whole.Error()};
    }
    return languages;
}

}  // namespace

Result<std::string> StoreTexts(const std::vector<Path>& sources) {
    const auto languages = ReadAllLanguages(sources);
    if (!languages) return Failure{languages.Error()};
    std::vector<Cells> rows{{"ID"}};
    for (const LanguageNames& names : kLanguages) rows.front().emplace_back(names.Column);
    for (const auto& [id, english] : languages->at(LocalizationType::en)) {
        Cells& row = rows.emplace_back(Cells{std::to_string(id)});
        // The cells follow the order of the map, which is that of the enumerators, so kLanguages
        // must list its columns in the same order. The at() finds every id because
        // ReadAllLanguages has refused gaps.
        for (const auto& [language, texts] : *languages) row.push_back(texts.at(id).Wording);
    }
    return StoredTable(rows);
}

Status PackTexts(PackJob& job) {
    const auto stored = StoreTexts(job.Sources);
    return stored ? WritePacked(job.Output, AsBytes(*stored)) : Failure{stored.Error()};
}

Status WriteTextIds(PackJob& job) {
    const auto languages = ReadLanguages(job.Sources);
    if (!languages) return Failure{languages.Error()};
    std::string header =
        "// Generated from assets/texts/en: edit those files, not this one.\n#pragma once\n\nnamespace "
        "quintrel::Text {\n";
    for (const auto& [id, text] : languages->at(LocalizationType::en)) {
        // Text 12 named QuitTitle becomes "inline constexpr int QuitTitle = 12;".
        header += fmt::format("inline constexpr int {} = {};\n", text.Name, id);
    }
    header += "}  // namespace quintrel::Text\n";
    // An unchanged header is not written again, so its time stamp stays and a build need not
    // recompile what includes it.
    if (const auto old = ReadSource(job.Output); old && *old == header) return kDone;
    return WritePacked(job.Output, AsBytes(header));
}

}  // namespace quintrel
