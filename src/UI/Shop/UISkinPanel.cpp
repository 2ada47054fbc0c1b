#include "UI/Shop/UISkinPanel.h"

#include "Engine/Animation/Tween.h"
#include "GameFlow/AudioManager.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/UIAddCoinPanel.h"

namespace quintrel {

void UISkinPanel::OnStart() {
    CloseBtn->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        SlideOut();
    });
    AddCoinBtn->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        OfferCoins();
    });
}

void UISkinPanel::ShowUI(int page) {
    if (std::exchange(HasShow, true)) return;
    BaseView::ShowUI();
    KillTweens(GetNode());
    GetNode().At({Screens().GetRootSize().x, 0});
    SkinScrollPage->ShowUI(page);
    Coins->Reset(true);
    mSlidingIn = StartRoutine(SlideIn());
}

// The previews decode in the background meanwhile, and the screen beneath goes on as it was.
Routine UISkinPanel::SlideIn() {
    co_await UntilPagesAreUp();
    TweenAnchoredX(GetNode(), 0, MoveInTime).Ease(MoveInCurve).OnComplete([this] {
        Call(std::exchange(OnOpen, {}));
    });
}

void UISkinPanel::SlideOut() {
    // What waits for the end of this opening must not be left over for the next one.
    Call(std::exchange(OnOpen, {}));
    mSlidingIn.Stop();
    KillTweens(GetNode());
    GetNode().At({0, 0});
    TweenAnchoredX(GetNode(), Screens().GetRootSize().x, MoveOutTime).Ease(MoveOutCurve).OnComplete([this] {
        CloseUI();
    });
}

void UISkinPanel::CloseUI() {
    HasShow = false;
    BaseView::CloseUI();
}

void UISkinPanel::OfferCoins() {
    Screens().AddCoinPanel->SetOnCloseCallBack([this] { PlayCoinAnima(); });
    Screens().AddCoinPanel->ShowUI();
}

void UISkinPanel::PlayCoinAnima() const {
    constexpr int kFlyingCoins = 25;
    Coins->Collect(*CoinStart, kFlyingCoins, UIDataManager::kEverything);
}

}  // namespace quintrel
