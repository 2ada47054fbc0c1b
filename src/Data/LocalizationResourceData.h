// A row of the language table.
#pragma once

#include "Data/Column.h"
#include "Data/LocalizationType.h"

namespace quintrel {

struct LocalizationResourceData {
    /// A LocalizationType.
    int ID = 0;
    std::string Name;
    int Reverse = 0;
    int Valid = 0;
    /// In lower case, as UserData::GetSystemLanguage gives it.
    std::string Code;

    LocalizationType Type() const { return static_cast<LocalizationType>(ID); }
    /// Whether texts of this language are shown reversed.
    bool NeedReverse() const { return Reverse != 0; }
    bool IsValid() const { return Valid != 0; }

    /// English for a code that the table lacks.
    static LocalizationType GetLocalizationTypeFromStr(std::string_view languageCode);

    static ColumnList<LocalizationResourceData> Columns() {
        using Row = LocalizationResourceData;
        return {{"ID", &Row::ID},
                {"Name", &Row::Name},
                {"Reverse", &Row::Reverse},
                {"Valid", &Row::Valid},
                {"Code", &Row::Code}};
    }
};

}  // namespace quintrel
