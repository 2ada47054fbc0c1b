/*
 * Fills a shop page on its first showing and redraws its cells after that. CurPageType counts from
 * 1 while the lists and placement names count from 0, hence the subtraction.
 */
#include "UI/Shop/BasePage.h"

#include "Analytics/FireBaseManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/SkinChoice.h"
#include "UI/Shop/SkinItem.h"

namespace quintrel {

void BasePage::ShowUI() {
    constexpr std::array kLists{DataManager::GetTubeSkinDataList, DataManager::GetThemeSkinDataList,
                                DataManager::GetBallSkinDataList};
    if (mInit) return RefreshRect->RefreshCells();
    // A page number outside 1 to 3 leaves mInit false, so a later call tries again.
    if (CurPageType < 1 || CurPageType > Count(kLists)) return;
    DataBank->InitData(kLists[CurPageType - 1]());
    RefreshRect->Reload();
    mInit = true;
}

void BasePage::LogAppearEvent() const {
    if (std::ranges::any_of(RefreshRect->ShowList<SkinItem>(), &SkinItem::OffersVideo)) {
        FireBaseManager::LogVideoAppearEvent(SkinChoice::SkinTypeName[CurPageType - 1]);
    }
}

bool BasePage::IsChangPing() {
    constexpr float kTallScreen = 2100;
    return UIManager::Exists() && Screens().GetRootSize().y > kTallScreen;
}

}  // namespace quintrel
