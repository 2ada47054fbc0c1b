#include "UI/Framework/FontManager.h"

#include "Data/DataManager.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

void FontManager::LoadLanguage(LocalizationType type, const Action& onComplete) {
    if (std::exchange(mHasInit, true)) return;
    if (const LocalizationResourceData* row = DataManager::GetLocalizationResourceData(type)) {
        CurLocalizationType = row->Type();
        CustomText::NeedReverse() = row->NeedReverse();
        // To the table a bare "zh" is the traditional script; to the fonts it would be the simplified one.
        Label::SetLanguage(CurLocalizationType == LocalizationType::zh ? "zh-TW" : row->Code);
    }
    LocalizationData::UseLanguage(CurLocalizationType);
    Call(onComplete);
}

}  // namespace quintrel
