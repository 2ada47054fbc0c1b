// The skin shop, which slides in from the right.
#pragma once

#include "UI/Base/BaseView.h"
#include "UI/Base/CoinCounter.h"
#include "UI/Shop/CustomScrollPage.h"

namespace quintrel {

class PosChange;

class UISkinPanel : public BaseView {
public:
    /// As a page: opened by the player, on whichever tab was open last.
    static constexpr int kLastTab = -10;

    CustomScrollPage* SkinScrollPage = nullptr;
    Button* CloseBtn = nullptr;
    Button* AddCoinBtn = nullptr;
    CoinCounter* Coins = nullptr;
    /// Where a video's coins burst out.
    Node* CoinStart = nullptr;
    PosChange* ItemPosChange = nullptr;
    float MoveInTime = 0.35f, MoveOutTime = 0.25f;
    Curve MoveInCurve, MoveOutCurve;
    bool HasShow = false;
    /// Runs once, when the shop has slid in.
    Action OnOpen;

    void ShowUI() override { ShowUI(0); }
    /// See CustomScrollPage::ShowUI for the page.
    void ShowUI(int page);
    void CloseUI() override;
    void SetOpenCallBack(Action callback) { OnOpen = std::move(callback); }
    /// Opens the coin offer, whose coins then fly to the counter.
    void OfferCoins();
    void PlayCoinAnima() const;

private:
    void OnStart() override;
    Routine SlideIn();
    void SlideOut();

    RoutineHandle mSlidingIn;
};

}  // namespace quintrel
