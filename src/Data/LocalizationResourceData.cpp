/*
 * Turns a language code into a LocalizationType by searching the language table.
 */
#include "Data/LocalizationResourceData.h"

#include "Data/DataManager.h"

namespace quintrel {

LocalizationType LocalizationResourceData::GetLocalizationTypeFromStr(std::string_view languageCode) {
    const auto& rows = DataManager::InitLocalizationResourceData().Rows();
    const auto found = std::ranges::find(rows, languageCode, &LocalizationResourceData::Code);
    // The row's place gives the type, not its ID: the third row gives 3, es.
    return found == rows.end() ? LocalizationType::en
                               : static_cast<LocalizationType>(found - rows.begin() + 1);
}

}  // namespace quintrel
