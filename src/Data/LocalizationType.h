// The interface languages. Their numbers are saved, and are the ids of the language table.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace quintrel {

enum class LocalizationType {
    zh_cn = 1,
    en,
    es,
    fr,
    ar,
    de,
    it,
    pt,
    ru,
    sv,
    uk,
    da,
    zh,
    ja,
    ko,
    tr,
    vi,
    fi,
    pl,
    nl,
    th,
    id
};

struct LanguageNames {
    std::string_view Name;
    /// Its column in the text table.
    std::string_view Column;
};

/// In the order of LocalizationType.
inline constexpr std::array<LanguageNames, 22> kLanguages{{
    {"zh_cn", "ChineseCN"}, {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},   {"ar", "Arabic"},
    {"de", "German"},       {"it", "Italian"},    {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"},
    {"uk", "Ukrainian"},    {"da", "Danish"},     {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"tr", "Turkish"},      {"vi", "Vietnamese"}, {"fi", "Finnish"},    {"pl", "Polish"},   {"nl", "Dutch"},
    {"th", "Thai"},         {"id", "Indonesian"},
}};

/// A saved number may be no language at all.
constexpr bool IsLanguage(LocalizationType type) {
    return type >= LocalizationType::zh_cn && type <= LocalizationType::id;
}

/// Its place in kLanguages; that of English for a number that is no language.
constexpr std::size_t LanguageIndex(LocalizationType type) {
    return static_cast<std::size_t>(IsLanguage(type) ? type : LocalizationType::en) - 1;
}

/// Its name, or its number when it has none.
inline std::string NameOf(LocalizationType type) {
    return IsLanguage(type) ? std::string(kLanguages[LanguageIndex(type)].Name)
                            : std::to_string(static_cast<int>(type));
}

inline bool FromName(std::string_view name, LocalizationType& type) {
    const auto* found = std::ranges::find(kLanguages, name, &LanguageNames::Name);
    if (found == kLanguages.end()) return false;
    type = static_cast<LocalizationType>(found - kLanguages.begin() + 1);
    return true;
}

}  // namespace quintrel
