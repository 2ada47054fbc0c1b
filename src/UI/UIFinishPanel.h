// The level-end screen. As it opens it pays what the win recorded (GameFlow/WinEarnings.h), and then it
// only shows it, bar by bar (UIFinishPanelSequence.cpp). Of its two layouts, the one with a rooms button
// also shows the room fragments; LevelEnd.h chooses between them.
#pragma once

#include "Anima/NewTitleAnima.h"
#include "UI/Base/BaseView.h"
#include "UI/RoomEntry.h"
#include "UI/SkinProgressBar.h"
#include "UI/UIRewardPanel.h"

namespace quintrel {

struct WinEarnings;

class UIFinishPanel : public BaseView {
public:
    /// The places in SliderAnimatorList. Only the room layout has the last.
    enum Row { BoxBarRow, BoxRow, Skin1Row, Skin2Row, FirstButtonRow, SecondButtonRow };

    CanvasGroup* MaskGroup = nullptr;
    Tinted* MaskImg = nullptr;
    /// All that lies over the mask.
    CanvasGroup* BoxGroup = nullptr;
    /// Each has the state "Appear".
    std::vector<Animator*> SliderAnimatorList;
    Curve SliderCurve;

    NewTitleAnima* TitleAnima = nullptr;
    CustomText* TitleText = nullptr;
    std::vector<int> TitleId;

    /// The box with its bar.
    CanvasGroup* CoinGroup = nullptr;
    CanvasGroup* BoxImgGroup = nullptr;
    CanvasGroup* BoxSliderGroup = nullptr;
    Node* BoxTran = nullptr;
    /// The reward-box screen's box grows from this.
    Vec2 BoxScale{0.587f, 0.519f};
    /// By BoxKind.
    ChangeImage* BoxImg = nullptr;
    Slider* CoinSlider = nullptr;
    Label* CoinSliderLabel = nullptr;
    /// Picture 1 is for daily levels.
    ChangeImage* CoinSliderImg = nullptr;
    float CoinSliderMoveTime = 0.5f;
    ParticleSystem* BoxFx = nullptr;
    Animator* BoxFxAnimator = nullptr;
    ParticleSystem* CoinJinduFx = nullptr;
    /// Stands in for the box when the level counts towards none.
    Node* Stars = nullptr;

    /// Towards the next skin, and the one after.
    std::array<SkinProgressBar*, 2> SkinBars{};
    float SkinSliderMoveTime = 0.5f;

    Button* NextBtn = nullptr;
    /// The plain layout's Next stands outside it.
    CanvasGroup* ButtonGroup = nullptr;
    Node* ButtonTran = nullptr;
    float ButtonAppearTime = 0.5f, ButtonScaleTime = 0.5f;
    Curve ButtonScaleCurve;

    ParticleSystem* CaidaiLFx = nullptr;
    ParticleSystem* CaidaiRFx = nullptr;
    ParticleSystem* CaidaiTFx = nullptr;
    /// The opening sparkles, and the fireworks that follow them.
    std::vector<ParticleSystem*> BNewFx, LiHuaFxList;

    // The room layout only
    RoomEntry* Rooms = nullptr;
    Button* VideoBtn = nullptr;
    CanvasGroup* VideoIconGroup = nullptr;
    Node* VideoFragmentTran = nullptr;
    Node* VideoFragmentLabelTran = nullptr;
    Label* VideoFragmentText = nullptr;
    Animator* FragmentAnimator = nullptr;
    ParticleSystem* SkinFragmentFx = nullptr;
    Curve FragmentCurve;

    /// The rating dialog is up, or the rooms are being opened: the buttons do nothing.
    bool ShowRate = false, ShowBoxAnima = false;
    int CoinSliderValue = 0, CoinSliderMaxValue = 1;
    int FragmentReward = 1;

    using BaseView::ShowUI;
    /// A skipped level goes straight on to the next. After an ad (`hasVideo`) the mask does not fade in.
    void ShowUI(bool isSkip, bool hasVideo);
    void CloseUI() override;
    /// The first launch's warm-up, behind the loading screen.
    void StartInitUI();
    void StartCloseUI();

    static bool CheckNormalLevel();
    /// Whether enough levels and days have passed since the rating dialog was last shown.
    static bool CheckShowRate();

    /// Moves all bars, or brings the buttons in, outside the timed appearance.
    void PlaySliderAnima();
    void PlayButtonAnima() const;

private:
    static constexpr Vec2 kFragmentLabelBesideIcon{-58, 0}, kFragmentLabelAlone{1, 1};

    void OnCreate() override;
    bool IsBusy() const { return ShowRate || ShowBoxAnima; }
    bool HasBoxBar() const { return CoinGroup->GetNode().IsActiveSelf(); }
    bool IsBoxFull() const;
    BoxKind Box() const { return static_cast<BoxKind>(BoxImg->Index()); }

    void CountNormalLevel();
    void InitSkinBars() const;
    /// The fragments that the win earned, which its record pays.
    void TakeFragments(const WinEarnings& earned);
    void StepCoinBox();
    void StepMonthBox(const WinEarnings& earned);
    void ShowBox(BoxKind kind) const;
    void ShowBoxBar(int value) const;
    void ShowFragments(int count) const;

    void OnClickNextBtn();
    void OnClickAreaBtn();
    void OnClickVideoBtn();
    void OpenRoom();
    Routine DoubleFragments();
    void Leave();

    void InitUI(bool hasVideo);
    void DrawTitle();
    void InitRoomRows();
    void InitZoomBtn() const;
    void PlayOpeningFx();
    Routine PlayNewAnima(bool reward);
    Routine PlayNewSliderAnima(bool reward);
    Routine PlayBoxBar(bool opensBox);
    void MoveBoxBar(Action done);
    Routine PlayShowAreaBtns();
    void PlayOpenBoxAnima();
    void FadeMaskOut() const;
    void ReturnFromBox();

    std::vector<ParticleSystem*> Effects() const;
    void SetBoxFx(bool on) const;
    void StopEffects() const;
    void ActivateEffects() const;

    int mLastId = 0;
    /// Counts the openings, so that a video's late answer knows whether its level is still on show.
    int mOpening = 0;
};

}  // namespace quintrel
