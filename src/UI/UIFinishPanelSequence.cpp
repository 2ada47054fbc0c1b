// The level-end screen: its timed appearance, and the hand-over of a full box.
#include "Data/UserData.h"
#include "Engine/Core/Random.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {
namespace {

constexpr float kMaskAlpha = UIRewardPanel::kMaskAlpha;
/// Between one row's appearance and the next one's.
constexpr float kRowGap = 1.0f / 15;
/// A bar has come into view after this long.
constexpr float kBarAppearTime = 0.5f;
/// Each skin bar starts to move this much later than the bar above it.
constexpr float kBarStagger = 0.3f;

// Does nothing before RoomTip is set; called as the buttons come in.
void RetryRoomContent() {
    if (UserData::RoomTip()) ZoomSceneManager::Instance()->RetryFailOperation();
}

}  // namespace

// Puts every part into its state before the appearance. The tweens of an earlier opening are
// killed first, or they would go on writing over the values set here.
void UIFinishPanel::InitUI(bool hasVideo) {
    GameTool::SetGroupState(BoxGroup, true);
    TitleAnima->InitUI();

    KillTweens(*MaskImg);
    MaskImg->Tint = kBlack.WithAlpha(hasVideo ? kMaskAlpha : 0);
    GameTool::SetGroupState(MaskGroup, true);
    TweenFade(*MaskImg, kMaskAlpha, 0.3f);

    CoinSliderImg->SetImage(GameManager::Instance()->IsDailyLevel() ? 1 : 0);
    KillTweens(*CoinSlider);
    BoxTran->Scale = BoxScale;
    GameTool::SetGroupState(CoinGroup, true);
    GameTool::SetGroupState(BoxImgGroup, false);
    GameTool::SetGroupState(BoxSliderGroup, false);
    // Switched off first, so that the stars are activated anew even if they are still on from the
    // last level.
    Stars->SetActive(false).SetActive(!HasBoxBar());
    for (const SkinProgressBar* bar : SkinBars) bar->InitUI();

    KillTweens(*ButtonTran);
    KillTweens(*ButtonGroup);
    ButtonTran->SetScale(1);
    GameTool::SetGroupState(ButtonGroup, false);
    for (Animator* row : SliderAnimatorList) row->Park("Appear");

    DrawTitle();
    if (Rooms) InitRoomRows();
}

void UIFinishPanel::DrawTitle() {
    // The last title is left out, so that none comes twice running: with ids 1, 2 and 3 and the
    // last one 2, the draw is between 1 and 3. With a single id, the title already shown stays.
    std::vector<int> others = TitleId;
    std::erase(others, mLastId);
    if (others.empty()) return;
    mLastId = others[App().GetRandom().Range(0, Count(others))];
    TitleText->SetText(mLastId);
}

// Undoes what DoubleFragments did on the last opening: the hidden icon, the moved label, the
// disabled button and the pulsing scale.
void UIFinishPanel::InitRoomRows() {
    ZoomSceneManager::CheckNewRoomLoadState();
    GameTool::SetGroupState(VideoIconGroup, true);
    VideoBtn->Interactable = true;
    VideoFragmentLabelTran->At(kFragmentLabelBesideIcon);
    InitZoomBtn();
    for (Node* pulsing : {VideoFragmentTran, &VideoFragmentText->GetNode()}) {
        KillTweens(*pulsing);
        pulsing->SetScale(1);
    }
    FragmentAnimator->Restart("Idle");
    StopAndHide(SkinFragmentFx);
}

void UIFinishPanel::InitZoomBtn() const {
    Rooms->Refresh(RoomEntry::IsDataReady() && UserData::Stage() >= GlobalData::RoomFinishUnlockLevel);
}

void UIFinishPanel::PlayOpeningFx() {
    for (ParticleSystem* ribbons : {CaidaiLFx, CaidaiRFx, CaidaiTFx}) ShowAndPlay(ribbons);
    std::ranges::for_each(BNewFx, ShowAndPlay);
    GameTool::StartDelayShow(*this, 0.8f, [this] { std::ranges::for_each(LiHuaFxList, ShowAndPlay); });
}

Routine UIFinishPanel::PlayNewAnima(bool reward) {
    TitleAnima->PlayAnimator();
    co_await Seconds(0.3f);
    co_await PlayNewSliderAnima(reward);
}

// A full box opens when the last bar on show has stopped; otherwise the buttons follow.
Routine UIFinishPanel::PlayNewSliderAnima(bool reward) {
    // A count is enough for the loop below, because InitSkinBars hides a bar only when the list
    // runs out, so the shown bars come first.
    const auto shownBars = std::ranges::count_if(SkinBars, &SkinProgressBar::IsShown);
    float lastBarTime = 7.0f / 30;
    float stagger = 0;
    if (HasBoxBar()) {
        lastBarTime = kBarAppearTime + CoinSliderMoveTime;
        co_await Seconds(kRowGap);
        SliderAnimatorList[BoxBarRow]->Restart("Appear");
        co_await Seconds(kRowGap);
        // The box bar opens the box itself only when no skin bar is there to finish after it.
        StartRoutine(PlayBoxBar(reward && shownBars == 0));
    }
    for (int bar = 0; bar < shownBars; ++bar) {
        lastBarTime = kBarAppearTime + SkinSliderMoveTime;
        stagger += kBarStagger;
        co_await Seconds(kRowGap);
        Action done;
        if (reward && bar == shownBars - 1) done = [this] { PlayOpenBoxAnima(); };
        StartRoutine(SkinBars[bar]->PlayAnima(stagger, SkinSliderMoveTime, SliderCurve, done));
    }
    // With a full box the buttons are left to PlayOpenBoxAnima.
    if (reward) co_return;

    // Outlasts the last bar: with two skin bars and a move time of 0.5, that one stops after 1.6
    // seconds, and the wait is 1.0 + 0.6 + 0.3 = 1.9.
    co_await Seconds(lastBarTime + stagger + 0.3f);
    if (Rooms) {
        co_await PlayShowAreaBtns();
    } else {
        SliderAnimatorList[FirstButtonRow]->Restart("Appear");
        RetryRoomContent();
    }
}

Routine UIFinishPanel::PlayBoxBar(bool opensBox) {
    SliderAnimatorList[BoxRow]->Restart("Appear");
    SetBoxFx(true);
    co_await Seconds(kBarAppearTime);
    MoveBoxBar([this, opensBox] {
        if (CoinSliderValue >= CoinSliderMaxValue) ShowAndPlay(CoinJinduFx);
        if (opensBox) GameTool::StartDelayShow(*this, 0.5f, [this] { PlayOpenBoxAnima(); });
    });
}

void UIFinishPanel::MoveBoxBar(Action done) {
    // The slider moves at once, but the text waits for arrival, where ShowBoxBar also sets the
    // exact value.
    const float share = static_cast<float>(CoinSliderValue) / static_cast<float>(CoinSliderMaxValue);
    TweenSlider(*CoinSlider, share, CoinSliderMoveTime).Ease(SliderCurve).OnComplete([this, done] {
        ShowBoxBar(CoinSliderValue);
        Call(done);
    });
}

void UIFinishPanel::PlaySliderAnima() {
    MoveBoxBar({});
    for (const SkinProgressBar* bar : SkinBars) {
        if (bar->IsShown()) bar->MoveSlider(SkinSliderMoveTime, SliderCurve, {});
    }
}

void UIFinishPanel::PlayButtonAnima() const {
    TweenScale(*ButtonTran, 1, ButtonScaleTime).Ease(ButtonScaleCurve);
    TweenFade(*ButtonGroup, 1, ButtonAppearTime).OnComplete([this] {
        GameTool::SetGroupState(ButtonGroup, true);
    });
}

Routine UIFinishPanel::PlayShowAreaBtns() {
    SliderAnimatorList[FirstButtonRow]->Restart("Appear");
    ShowAndPlay(SkinFragmentFx);
    co_await Seconds(kRowGap);
    SliderAnimatorList[SecondButtonRow]->Restart("Appear");
    co_await Seconds(kRowGap);
    KillTweens(*ButtonGroup);
    // Switched off before the fade, and switched on only at its end, when the room content is
    // retried as well.
    GameTool::SetGroupState(ButtonGroup, false);
    TweenFade(*ButtonGroup, 1, 0.3f).Delay(0.18f).OnComplete([this] {
        GameTool::SetGroupState(ButtonGroup, true);
        RetryRoomContent();
    });
}

// The plain layout is done once the box is open. The room layout waits beneath it with its buttons.
void UIFinishPanel::PlayOpenBoxAnima() {
    GameTool::SetGroupState(CoinGroup, false);
    GameTool::SetGroupState(BoxGroup, false);
    SetBoxFx(false);

    UIRewardPanel& reward = *Screens().RewardPanel;
    // Takes the box from the picture on show, so it must run before ReturnFromBox changes that to
    // the room picture.
    reward.ShowUI(*BoxTran, TitleText->Key, Box(), Rooms != nullptr);
    if (Rooms) {
        reward.SetOnCloseCallBack([this] { ReturnFromBox(); });
        reward.OnOpen = [this] { StartRoutine(PlayShowAreaBtns()); };
    } else {
        reward.SetOnCloseCallBack([this] { ShowBoxAnima = false; });
        reward.OnOpen = [this] { Leave(); };
    }
    FadeMaskOut();
}

// Gives way to the reward-box screen's mask so that the two together stay as dark as one.
void UIFinishPanel::FadeMaskOut() const {
    // The light through both masks, (1 - own) * (1 - other), has to stay at 1 - kMaskAlpha. If
    // kMaskAlpha were 0.8 and the other mask stood at 0.5, this one would get 0.6, and 0.4 * 0.5
    // leaves 0.2. kMaskAlpha must stay below 1, or the last step divides by zero.
    const auto step = [this](float other) { MaskImg->Tint.a = 1 - (1 - kMaskAlpha) / (1 - other); };
    TweenValue(*MaskImg, 0, kMaskAlpha, 0.63f, step).Ease(Easing::Linear).OnComplete([this] {
        MaskImg->Tint.a = 0;
    });
}

// Only the room layout comes back here. Restores the groups, the box effect and the mask that
// PlayOpenBoxAnima took away, with the room picture in place of the opened box.
void UIFinishPanel::ReturnFromBox() {
    ShowBox(BoxKind::Room);
    GameTool::SetGroupState(CoinGroup, true);
    GameTool::SetGroupState(BoxGroup, true);
    SetBoxFx(true);
    MaskImg->Tint.a = kMaskAlpha;
    LevelEnd::PickCoinSkin();
}

}  // namespace quintrel
