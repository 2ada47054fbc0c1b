/*
 * Carries a box through one opening: it jumps in, opens, raises its contents and buttons, and then
 * a claim or a watched video collects the reward and closes the screen. ShowUI makes a new mBox
 * for each opening, and a pending video answer holds its own share of the one that asked, so the
 * bonus is reckoned from the right box. HasOpen bars presses while a reward is collected or a
 * video awaited; the box's Collected flag tells a late answer that the screen has moved on.
 */
#include "UI/UIRewardPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {
namespace {

constexpr const char* kPulse = "ButtonAnima";
/// The rooms before this one pay their props twice over.
constexpr int kFirstPlainRoom = 3;
constexpr int kCoinsInFlight = 15, kCoinsInFlightWithBonus = 25;
/// A video is asked for this long after the press, and given up on this long after it.
constexpr float kVideoRequestDelay = 0.5f, kVideoPatience = 2;

std::string Times(int amount) {
    return fmt::format("x{}", amount);
}

std::string PlacementOf(BoxKind kind) {
    if (IsMonthBox(kind)) return "Daily";
    return kind == BoxKind::Coin ? "Coin" : "AreaBox";
}

Vec2 FromScreenCentre(const Node& node) {
    return Screens().RootRect().WorldToLocal(node.WorldPosition()).value_or(Vec2{0});
}

void UpdatePropButtons() {
    Screens().GamePanel->UpdatePropCounts();
}

}  // namespace

void UIRewardPanel::OnCreate() {
    BaseView::OnCreate();
    RadioSlider->OnValueChange.Add(*this, [this](int value) { OnSliserValueChange(value); });
    VideoBtn->OnClick.Add(*this, [this] { OnClickVideoBtn(); });
    ClaimBtn->OnClick.Add(*this, [this] { OnClickClaimBtn(); });
}

int UIRewardPanel::RoomBoxProps() {
    return GlobalData::ROOM_REWARD[1] * (UserData::ShowRoomID() < kFirstPlainRoom ? 2 : 1);
}

UIRewardPanel::Box UIRewardPanel::Fill(BoxKind kind) {
    if (kind == BoxKind::Coin) return {.Kind = kind, .Coins = GlobalData::COIN_REWARD};
    if (kind == BoxKind::Room)
        return {.Kind = kind, .Coins = GlobalData::ROOM_REWARD[0], .AddProps = RoomBoxProps()};
    // The kind's value less one is the index, so a kind numbered 1 reads entry 0. Coin and Room
    // must have returned before this.
    const int props = GlobalData::PROP_REWARD[static_cast<int>(kind) - 1];
    // The date is taken now, because a video's answer may be logged after CurDate has changed.
    return {.Kind = kind, .BackProps = props, .AddProps = props, .Date = GameManager::Instance()->CurDate};
}

const UIRewardPanel::Contents& UIRewardPanel::CurContents() const {
    if (IsCoin()) return CoinReward;
    return IsRoom() ? RoomReward : PropReward;
}

// Opening

void UIRewardPanel::ShowUI(const Node& box, int id, BoxKind kind, bool isBack) {
    ShowUI(FromScreenCentre(box), id, kind, isBack);
}

void UIRewardPanel::ShowUI(Vec2 startPos, int id, BoxKind kind, bool isBack) {
    // A routine left from the last opening would otherwise go on to open or close the new box.
    StopAllRoutines();
    BaseView::ShowUI();
    // Marks the old box before letting go of it: a video answer still due for it then pays its
    // bonus without starting Collect on the new one.
    mBox->Collected = true;
    mBox = std::make_shared<Box>(Fill(kind));
    NeedBack = isBack;
    // Cleared before InitUI, since OnSliserValueChange leaves the texts alone while it is set.
    HasOpen = false;
    TitleLabel->SetText(id);
    InitUI();

    KillTweens(*MaskImg);
    MaskImg->Tint = kClear;
    TweenFade(*MaskImg, kMaskAlpha, MoveTime);
    StartRoutine(IsRoom() ? JumpRoomBoxIn(startPos) : JumpIn(startPos));
    FireBaseManager::LogVideoAppearEvent(PlacementOf(kind));
}

void UIRewardPanel::InitUI() {
    for (ChangeImage* picture : {OpenBoxImg, CloseBoxImg}) {
        picture->SetImage(static_cast<int>(mBox->Kind));
        picture->SetNativeSize();
    }
    StopBoxFx();
    ShowAndPlay(BoxFx);
    SetItemFx(false);
    // This sets the video label, but writes multiplied amounts as well: 50 coins read x100 at the
    // starting multiplier of 2. The next call puts the plain x50 back.
    OnSliserValueChange(mBox->Multiplier);
    ShowAmounts(1);
    RadioSlider->InitData();
    Coins->Reset(false);

    ButtonTran->At({0, IsCoin() ? -487 : -445});
    KillTweens(VideoBtn->GetNode().SetScale(0));
    KillTweens(*ClaimGroup);
    for (CanvasGroup* group :
         {ClaimGroup, CoinReward.Group, PropReward.Group, RoomReward.Group, BoxOpenGroup, SliderGroup}) {
        GameTool::SetGroupState(group, false);
    }
    GameTool::SetGroupState(BoxCloseGroup, true);
    GameTool::SetGroupState(NormalBoxGroup, !IsRoom());
    GameTool::SetGroupState(RoomBoxGroup, IsRoom());

    const Contents& contents = CurContents();
    KillTweens(contents.Group->GetNode().At(RewardStart).SetScale(0));
    // The items of a pair are put back because FlyProps may have moved and shrunk them; coins are
    // never flown that way.
    if (IsCoin()) return;
    for (int i = 0; i < Count(contents.Items); ++i)
        KillTweens(contents.Items[i].Tran->At(kItemPlaces[i]).SetScale(1));
}

void UIRewardPanel::StopBoxFx() const {
    for (ParticleSystem* fx : {BoxFx, BoxOpenFx, BoxLoopFx, RoomBoxOpenFx, RoomBoxLoopFx}) StopAndHide(fx);
}

void UIRewardPanel::SetItemFx(bool on) const {
    for (const Item& item : CurContents().Items) {
        on ? ShowAndPlay(item.Fx) : StopAndHide(item.Fx);
        item.Bg->SetActive(on);
    }
}

// Amounts above zero are matched to the items in order, and a zero takes up no item. A room box
// with 50 coins, no undo props and 2 extra tubes writes x50 on item 0 and x2 on item 1. There must
// be an item for each amount above zero.
void UIRewardPanel::ShowAmounts(int multiplier) const {
    auto item = CurContents().Items.begin();
    for (const int amount : {mBox->Coins, mBox->BackProps, mBox->AddProps}) {
        if (amount > 0) (item++)->Amount->Text = Times(amount * multiplier);
    }
}

void UIRewardPanel::OnSliserValueChange(int value) {
    CurRadio = value;
    // CurRadio still follows the pointer, but the texts hold still while a video is asked for or
    // the reward collected.
    if (HasOpen) return;
    VideoLabel->Text = Times(value);
    ShowAmounts(value);
}

Routine UIRewardPanel::JumpIn(Vec2 startPos) {
    const Vec2 small = Screens().FinishPanel->BoxScale;
    Node& box = BoxTran->At(startPos);
    KillTweens(box);
    box.Scale = small;
    // Width and height are tweened apart because each has its own curve.
    TweenValue(box, small.x, EndScale, MoveTime, [this](float x) { BoxTran->Scale.x = x; }).Ease(JumpXCurve);
    TweenValue(box, small.y, EndScale, MoveTime, [this](float y) { BoxTran->Scale.y = y; }).Ease(JumpYCurve);
    TweenAnchoredPosition(box, IsCoin() ? EndPos : EndPos1, MoveTime).Ease(JumpMoveCurve);
    // The lid opens at a fixed time, not at the end of the jump: with MoveTime at 1 the box is
    // still moving.
    co_await Seconds(0.6f);
    GameTool::SetGroupState(BoxOpenGroup, true);
    GameTool::SetGroupState(BoxCloseGroup, false);
    OpenBox();
}

Routine UIRewardPanel::JumpRoomBoxIn(Vec2 startPos) {
    constexpr float kJumpTime = 7.0f / 12;
    KillTweens(RoomBoxTran->At(startPos));
    TweenAnchoredX(*RoomBoxTran, EndPos1.x, kJumpTime).Ease(RoomJumpXCurve);
    TweenAnchoredY(*RoomBoxTran, EndPos1.y, kJumpTime).Ease(RoomJumpYCurve);
    RoomBoxAnimator->Restart("Move");
    co_await Seconds(kRoomBoxOpenTime);
    OpenBox();
}

void UIRewardPanel::OpenBox() {
    // The callback is taken out before it runs, so it cannot run twice, and one set during the
    // call is kept.
    Call(std::exchange(OnOpen, {}));
    ShowAndPlay(IsRoom() ? RoomBoxOpenFx : BoxOpenFx);
    ShowAndPlay(IsRoom() ? RoomBoxLoopFx : BoxLoopFx);
    RaiseContents();
    ShowButtons();
}

void UIRewardPanel::RaiseContents() {
    GameTool::SetGroupState(CurContents().Group, true);
    Node& contents = CurContents().Group->GetNode();
    TweenScale(contents, 1, RewardMoveTime).Delay(RewardDelayTime);
    TweenAnchoredPosition(contents, RewardEnd, RewardMoveTime)
        .Ease(RewardMoveCurve)
        .Delay(RewardDelayTime)
        .OnComplete([this] {
            SetItemFx(true);
            if (!IsCoin()) return;
            SliderAnimator->Restart("Appear");
            GameTool::SetGroupState(SliderGroup, true);
            RadioSlider->StartAnima();
        });
}

void UIRewardPanel::ShowButtons() {
    TweenScale(VideoBtn->GetNode(), 1, VideoBtnTime)
        .Ease(VideoBtnCurve)
        .Delay(VideoBtnDelayTime)
        .OnComplete([this] {
            // The button can be pressed while it is still growing; the pulse must not restart over
            // that press.
            if (!HasOpen) ButtonAnima->Restart(kPulse);
        });
    // The group is switched on only when the fade ends, so claiming becomes possible later than
    // the video.
    TweenFade(*ClaimGroup, 1, ClaimBtnFadeTime).Delay(ClaimBtnScaleDelayTime).OnComplete([this] {
        GameTool::SetGroupState(ClaimGroup, true);
    });
}

// Collecting

void UIRewardPanel::OnClickClaimBtn() {
    if (HasOpen) return;
    AudioManager::PlayButtonSound();
    StartRoutine(Collect(false));
}

void UIRewardPanel::OnClickVideoBtn() {
    if (HasOpen) return;
    AudioManager::PlayButtonSound();
    // The handle lets VideoFinish stop the routine before its timeout frees the buttons.
    if (RewardedVideo::CheckReady()) mAsking = StartRoutine(AskForVideo());
}

// Waits 0.5 s, fixes the multiplier, sends the request, and 1.5 s later frees the buttons if no
// answer has stopped it. The request is not withdrawn then, so a later answer still counts.
Routine UIRewardPanel::AskForVideo() {
    HasOpen = true;
    ButtonAnima->Park(kPulse);
    if (IsCoin()) {
        RadioSlider->PauseAnima();
        RadioSlider->PlaySelectAnima();
    }
    co_await Seconds(kVideoRequestDelay);

    // Multiplier and angle are stored in the box, because the pointer moves on once the buttons
    // are released.
    mBox->Multiplier = CurRadio;
    mBox->PointerAngle = RadioSlider->BaseHandler->Rotation;
    const RewardedVideo::Handler onFinish = [this, box = mBox](bool watched) { VideoFinish(*box, watched); };
    RewardedVideo::Request(*this, {PlacementOf(mBox->Kind)}, onFinish);
    co_await Seconds(kVideoPatience - kVideoRequestDelay);
    ReleaseButtons(IsCoin());
}

void UIRewardPanel::ReleaseButtons(bool pulse) {
    HasOpen = false;
    if (pulse) ButtonAnima->Restart(kPulse);
    if (IsCoin()) RadioSlider->ContinueAnima();
}

// Pays the bonus to the box that asked, even if it was claimed or closed meanwhile. Only a box
// still on show goes on to Collect.
void UIRewardPanel::VideoFinish(Box& box, bool isFinish) {
    const bool onShow = !box.Collected;
    if (onShow) mAsking.Stop();
    if (!isFinish) {
        // If HasOpen is already clear, the timeout has released the buttons and there is nothing
        // to undo.
        if (onShow && HasOpen) ReleaseButtons(true);
        return;
    }

    // The single amount is already paid, so a multiplier of 3 on 50 coins adds 2 * 50 = 100.
    const int extra = box.Multiplier - 1;
    UserData::Coin.Add(extra * box.Coins);
    UserData::BackProp.Add(extra * box.BackProps);
    UserData::AddProp.Add(extra * box.AddProps);
    UIDataManager::Instance()->AddCoin(extra * box.Coins);
    if (IsMonthBox(box.Kind))
        FireBaseManager::LogDailyReward2Event(MonthBox::EventId(box.Date, static_cast<int>(box.Kind)));

    if (onShow) {
        StartRoutine(Collect(true));
        return;
    }
    // The player has claimed meanwhile: the bonus is still theirs, but the screen has no more to do.
    if (box.Coins > 0) UIDataManager::Instance()->UpdateCoin(true, 1);
    UpdatePropButtons();
}

Routine UIRewardPanel::Collect(bool withBonus) {
    // Both are set before the first wait: one blocks further presses, the other turns a late
    // answer away from a second Collect.
    HasOpen = mBox->Collected = true;
    ButtonAnima->Park(kPulse);
    ShowAmounts(withBonus ? mBox->Multiplier : 1);
    if (withBonus && IsCoin()) {
        // The pointer swings on when the answer is slow.
        RadioSlider->StopAnima();
        RadioSlider->BaseHandler->Rotation = mBox->PointerAngle;
        VideoLabel->Text = Times(mBox->Multiplier);
    }

    if (IsMonthBox(mBox->Kind)) {
        SetItemFx(false);
        FlyProps();
        // Outlasts the 0.6 s flight, so the counts are updated before the screen closes.
        co_await Seconds(1);
    } else {
        Coins->Collect(IsRoom() ? *RoomCoinStart : *CoinStart,
                       withBonus ? kCoinsInFlightWithBonus : kCoinsInFlight, withBonus ? 2 : 1);
        co_await Seconds(CoinCounter::kCollectTime);
        SetItemFx(false);
        if (IsRoom()) UpdatePropButtons();
    }
    CloseUI();
}

void UIRewardPanel::FlyProps() const {
    constexpr float kFlightTime = 0.6f;
    const std::array buttons{Screens().GamePanel->NewStepBackBtn, Screens().GamePanel->NewAddTubeBtn};
    for (int i = 0; i < Count(buttons); ++i) {
        Node& item = *PropReward.Items[i].Tran;
        TweenScale(item, 0, kFlightTime);
        // An item's position is relative to its group, which rests at RewardEnd. For a button at
        // (300, -700) and RewardEnd (0, 460) the target is (300, -1160).
        TweenAnchoredPosition(item, FromScreenCentre(buttons[i]->GetNode()) - RewardEnd, kFlightTime)
            .OnComplete(UpdatePropButtons);
    }
}

void UIRewardPanel::CloseUI() {
    // A repeated call must not run PrepareData again and move the game on twice.
    if (!IsShown()) return;
    // Closing without a claim counts as collected too, so a late video answer pays but leaves the
    // screen alone.
    mBox->Collected = true;
    if (!NeedBack) PrepareData();
    BaseView::CloseUI();
    ButtonAnima->Park(kPulse);
    StopBoxFx();
    RadioSlider->StopAnima();
}

// Takes the game on after a coin or month box. A room box needs nothing from here.
void UIRewardPanel::PrepareData() const {
    if (IsCoin()) {
        LevelEnd::PickCoinSkin();
        LevelEnd::Continue();
    } else if (!IsRoom()) {
        LevelEnd::ReturnToCalendar(true);
    }
}

}  // namespace quintrel
