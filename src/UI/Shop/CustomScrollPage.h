// The shop's pager: a row of pages, switched by tabs and by sideways swipes.
#pragma once

#include "Engine/Animation/Curve.h"
#include "UI/Base/CustomEventHandler.h"
#include "UI/Base/CustomText.h"
#include "UI/Shop/BasePage.h"
#include "UI/Shop/MenuLabelItem.h"

namespace quintrel {

class CustomScrollPage : public Component {
public:
    /// Tab t shows page t - 1.
    enum MENUBTN { NONE, PAGE1, PAGE2, PAGE3 };

    static constexpr std::array TitleKeys{Text::ShopTubes, Text::ShopThemes, Text::ShopBalls};
    /// How far a drag must go sideways to be a swipe.
    static constexpr float MinMoveDelta = 20;

    CustomText* TitleLabel = nullptr;
    /// The row of pages, anchored and pivoted at the viewport's left edge.
    Node* m_ScrollContent = nullptr;
    GridLayout* CurLayoutGroup = nullptr;
    CustomEventHandler* ViewPort = nullptr;
    std::vector<BasePage*> BasePages;
    std::vector<MenuLabelItem*> MenuBtns;
    Curve MoveCurve;

    /// Settles on tab |page| at once, or stays on the present one when there is no such tab. A negative
    /// page is an opening by the player, which reports the video offers in view.
    void ShowUI(int page);
    void ChangeSize(Vec2 screensize);
    /// Lays the pages out again for the viewport's height.
    void UpdateBottomSize() { Init(); }
    void OnClickMenuBtn(int type);
    void RefreshPages() const;

    int CurSelectMenuBtn() const { return mCurSelectMenuBtn; }
    /// A fifth of a page, as a share of the whole way.
    float PageChangeRatio() const;
    float GetCurPagePositionX(int tab) const;

private:
    void OnCreate() override;
    void Init();
    void SwitchToMenu(int tab, bool immediately);
    void Settle();
    void BeginSwipe(const PointerEvent& event);
    void Swipe(const PointerEvent& event);
    void EndSwipe();

    int mCurSelectMenuBtn = NONE;
    bool mNeedLog = false;
    Vec2 mCurScreenSize{0};
    /// Where the pointer last moved the pages, while it is down.
    std::optional<Vec2> mLastPoint;
    bool mIsDragging = false;
};

}  // namespace quintrel
