/*
 * Turns tab taps, swipes and outside calls into moves of one wide row of pages. Each change of tab
 * passes through SwitchToMenu, which marks the tab and slides the row, and Settle redraws the
 * pages when the move completes. While a finger is down, Swipe moves the row directly, and
 * EndSwipe then lets SwitchToMenu finish the way.
 */
#include "UI/Shop/CustomScrollPage.h"

#include "Engine/Animation/Tween.h"
#include "GameFlow/AudioManager.h"
#include "UI/Base/PosChange.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/UISkinPanel.h"

namespace quintrel {
namespace {

constexpr float kMoveTime = 0.2f;
/// The pages follow this share of the finger's movement.
constexpr float kFollow = 0.5f;
/// A page that was moved by this share of its width gives way to its neighbour.
constexpr float kTurnShare = 0.2f;
/// One that was moved by less than this snaps back without animation.
constexpr float kSnapDistance = 10;

}  // namespace

void CustomScrollPage::OnCreate() {
    ViewPort->OnMouseDown.Add(*this, [this](const PointerEvent& event) { BeginSwipe(event); });
    ViewPort->OnMouseDrag.Add(*this, [this](const PointerEvent& event) { Swipe(event); });
    ViewPort->OnMouseUp.Add(*this, [this](const PointerEvent&) { EndSwipe(); });
    for (int i = 0; i < Count(MenuBtns); ++i) {
        MenuBtns[i]->MENUBTN = BasePages[i]->CurPageType = i + 1;
        MenuBtns[i]->OnClick = [this](int tab) { OnClickMenuBtn(tab); };
    }
    Screens().SkinPanel->ItemPosChange->OnItemPosChange.Add(*this, [this] { UpdateBottomSize(); });
    // Comes after the loop, because settling builds the page lists from CurPageType. No tab is
    // chosen yet, but mNeedLog is still false, so Settle does not index the pages with NONE.
    ChangeSize(Screens().GetRootSize());
}

void CustomScrollPage::ShowUI(int page) {
    // With tab 3 open, -2 leads to tab 2, while -10 names no tab and stays on 3.
    int tab = mCurSelectMenuBtn;
    if (page == 0 && tab == NONE) {
        tab = PAGE2;
    } else if (page != 0 && std::abs(page) <= Count(BasePages)) {
        tab = std::abs(page);
    }
    if (page < 0 && mCurSelectMenuBtn != NONE) mNeedLog = true;
    SwitchToMenu(tab, true);
}

void CustomScrollPage::ChangeSize(Vec2 screensize) {
    if (screensize == mCurScreenSize) return;
    mCurScreenSize = screensize;
    Init();
    // Resting places are multiples of the width, so a new width moves the row even though the tab
    // stays.
    SwitchToMenu(mCurSelectMenuBtn, true);
}

void CustomScrollPage::Init() {
    m_ScrollContent->SetWidth(mCurScreenSize.x * static_cast<float>(BasePages.size()));
    CurLayoutGroup->CellSize = {mCurScreenSize.x, ViewPort->GetNode().Size().y};
    CurLayoutGroup->Columns = Count(BasePages);
    CurLayoutGroup->Rebuild();
}

float CustomScrollPage::PageChangeRatio() const {
    // The row travels one width less than it is long: three pages give 0.2 / 2 = 0.1.
    return kTurnShare / static_cast<float>(BasePages.size() - 1);
}

float CustomScrollPage::GetCurPagePositionX(int tab) const {
    // At width 1000, tabs 1, 2 and 3 rest at 0, -1000 and -2000.
    return tab == NONE ? 0 : mCurScreenSize.x * static_cast<float>(1 - tab);
}

void CustomScrollPage::OnClickMenuBtn(int type) {
    AudioManager::PlayButtonSound();
    if (type != mCurSelectMenuBtn) SwitchToMenu(type, false);
}

void CustomScrollPage::SwitchToMenu(int tab, bool immediately) {
    if (mCurSelectMenuBtn != NONE && tab != mCurSelectMenuBtn) mNeedLog = true;
    mCurSelectMenuBtn = tab;
    for (const MenuLabelItem* button : MenuBtns) button->Select(button->MENUBTN == tab);
    if (tab != NONE) TitleLabel->SetText(TitleKeys[tab - 1]);

    KillTweens(*m_ScrollContent);
    const Tween move = TweenAnchoredX(*m_ScrollContent, GetCurPagePositionX(tab), kMoveTime);
    move.Ease(MoveCurve).OnComplete([this] { Settle(); });
    if (immediately) move.Complete();
}

void CustomScrollPage::Settle() {
    RefreshPages();
    if (std::exchange(mNeedLog, false)) BasePages[mCurSelectMenuBtn - 1]->LogAppearEvent();
}

void CustomScrollPage::RefreshPages() const {
    for (BasePage* page : BasePages) page->ShowUI();
}

void CustomScrollPage::BeginSwipe(const PointerEvent& event) {
    mIsDragging = false;
    // A press during a slide leaves no starting point, so Swipe and EndSwipe ignore that whole
    // gesture.
    mLastPoint = IsTweening(*m_ScrollContent) ? std::nullopt : event.LocalTo(ViewPort->GetNode());
}

void CustomScrollPage::Swipe(const PointerEvent& event) {
    const auto point = event.LocalTo(ViewPort->GetNode());
    if (!mLastPoint || !point) return;
    const Vec2 moved = *point - *mLastPoint;
    // Until the swipe begins, mLastPoint stays at the press, so small steps add up. 25 across and
    // 10 down starts one; 25 across and 30 down does not.
    if (!mIsDragging && std::abs(moved.x) < std::max(MinMoveDelta, std::abs(moved.y))) return;
    mIsDragging = true;
    mLastPoint = point;
    float& x = m_ScrollContent->AnchoredPosition.x;
    x = std::clamp(x + moved.x * kFollow, GetCurPagePositionX(Count(BasePages)), 0.0f);
}

void CustomScrollPage::EndSwipe() {
    // A drag that was refused has moved nothing; judging it by where the sliding pages are would turn one.
    if (!std::exchange(mLastPoint, std::nullopt)) return;
    // At width 1000 on tab 2, a row at -1250 is off by -250 and turns to tab 3. At -1050 it slides
    // back, and at -1005 it snaps. The clamp in Swipe keeps the outer tabs from turning past the
    // ends.
    const float offset = m_ScrollContent->AnchoredPosition.x - GetCurPagePositionX(mCurSelectMenuBtn);
    if (std::abs(offset) < kTurnShare * mCurScreenSize.x) {
        SwitchToMenu(mCurSelectMenuBtn, std::abs(offset) < kSnapDistance);
    } else {
        SwitchToMenu(mCurSelectMenuBtn + (offset < 0 ? 1 : -1), false);
    }
}

}  // namespace quintrel
