// The level-end screen: what it counts and pays, and where its buttons lead.
#include "UI/UIFinishPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "GameFlow/WinEarnings.h"
#include "Platform/Platform.h"
#include "Rooms/UIRoomPanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIBanner.h"
#include "UI/UIRatePanel.h"

namespace quintrel {
namespace {

constexpr int kDaysBetweenRatings = 2;
constexpr const char* kFragmentPlacement = "LevelPiece";

}  // namespace

void UIFinishPanel::OnCreate() {
    BaseView::OnCreate();
    NextBtn->OnClick.Add(*this, [this] { OnClickNextBtn(); });
    if (VideoBtn) VideoBtn->OnClick.Add(*this, [this] { OnClickVideoBtn(); });
    if (Rooms) Rooms->RoomBtn->OnClick.Add(*this, [this] { OnClickAreaBtn(); });
}

bool UIFinishPanel::CheckNormalLevel() {
    return GameManager::Instance()->IsNormalLevel();
}

bool UIFinishPanel::CheckShowRate() {
    // Only the date of the last dialog counts: shown at any hour on the 1st, it is due again once
    // midnight opens the 3rd, provided the level count has reached its range.
    return UserData::RateCount() >= GlobalData::RATE_LEVEL_RANGE &&
           UserData::LastRateTime().Date().AddDays(kDaysBetweenRatings) < App().GetClock().Now();
}

// Runs in a fixed order: the skin bars and the box take their values from the saved data first,
// then the win is paid, then the animation starts from those values.
void UIFinishPanel::ShowUI(bool isSkip, bool hasVideo) {
    const GameManager& game = *GameManager::Instance();
    StopAllRoutines();
    BaseView::ShowUI();
    ++mOpening;
    for (const int skin : {UserData::Theme(), UserData::TubeSkin(), UserData::BallSkin()}) {
        FireBaseManager::LogUseSkinEvent(skin);
    }
    SetBoxFx(false);
    ShowRate = ShowBoxAnima = false;

    InitSkinBars();
    if (CheckNormalLevel()) CountNormalLevel();
    CoinGroup->GetNode().SetActive(game.IsDailyLevel() ? game.FinishNewDailyLevel
                                                       : UserData::Stage() >= WinEarnings::kFirstBoxStage);
    // A skipped level drops its record, starts the next game and returns before the box, the
    // payment and the animation.
    if (isSkip) {
        WinEarnings::Forget();
        Screens().GamePanel->ShowUI(true, false, CheckNormalLevel());
        Screens().GamePanel->SetCheckGoldLeagueDialog();
        GameManager::Instance()->CreateNormalGame(-1);
        return Leave();
    }

    PlayOpeningFx();
    const WinEarnings earned = WinEarnings::Unpaid().value_or(WinEarnings{});
    if (Rooms) TakeFragments(earned);
    InitUI(hasVideo);
    game.IsDailyLevel() ? StepMonthBox(earned) : StepCoinBox();
    // What the bar and the box show is read before this, which pays the win and clears its record.
    UIDataManager::Instance()->AddCoin(WinEarnings::PayUnpaid());
    StartRoutine(PlayNewAnima(IsBoxFull()));
    // Drawn one step back, so that the animation has a step to show: with 3 of 5 the bar stands at
    // 2/5 and then moves on to 3/5.
    ShowBoxBar(CoinSliderValue - 1);
}

void UIFinishPanel::CountNormalLevel() {
    Screens().uibanner->ShowWhenDue();
    UserData::RateCount.Add(1);
    if (UserData::HasRate() || UserData::Stage() != GlobalData::FIRST_RATE_LEVEL) return;
    // The flag and the callback are set before the dialog opens, so that closing it frees the
    // buttons.
    ShowRate = true;
    Screens().RatePanel->SetOnCloseCallBack([this] { ShowRate = false; });
    Screens().RatePanel->ShowUI();
}

void UIFinishPanel::InitSkinBars() const {
    // The list begins with the last two skins reached, and each bar starts from one of them.
    constexpr int kNext = 2;
    // Off a normal level the empty list hides both bars and clears the unlocked skin.
    const auto skins = CheckNormalLevel() ? DataManager::GetLevelLockSkinDataList() : DataManager::SkinList{};
    for (int bar = 0; bar < Count(SkinBars); ++bar) {
        // With three skins in the list, bar 0 runs from skin 0 to skin 2 and bar 1 is hidden, as
        // there is no skin 3.
        SkinBars[bar]->GetNode().SetActive(kNext + bar < Count(skins));
        if (SkinBars[bar]->IsShown()) SkinBars[bar]->InitSlider(*skins[kNext + bar], *skins[bar]);
    }
    // Only the exact stage counts as reached; on any other, null replaces what an earlier level
    // left.
    const bool reached = kNext < Count(skins) && skins[kNext]->LimitValue == UserData::Stage();
    SkinManager::NewUnlockSkinData() = reached ? skins[kNext] : nullptr;
}

void UIFinishPanel::TakeFragments(const WinEarnings& earned) {
    // The rooms layout that the win did not foresee (the rooms came ready in the meantime) pays at once.
    FragmentReward = earned.Fragments;
    if (FragmentReward == 0) {
        FragmentReward = WinEarnings::DrawFragments();
        UserData::RoomFragment.Add(FragmentReward);
    }
    ShowFragments(FragmentReward);
    FireBaseManager::LogVideoAppearEvent(kFragmentPlacement);
}

void UIFinishPanel::StepCoinBox() {
    ShowBox(BoxKind::Coin);
    // This win is not in the saved progress yet: 4 saved for a box of 5 gives 5, and the box is
    // full.
    CoinSliderValue = UserData::CoinCollectProgress() + 1;
    CoinSliderMaxValue = WinEarnings::CoinBoxSize();
}

void UIFinishPanel::StepMonthBox(const WinEarnings& earned) {
    // Without a bar, 0 of 1 keeps IsBoxFull false and the divisor in ShowBoxBar above zero.
    CoinSliderValue = 0;
    CoinSliderMaxValue = 1;
    if (!HasBoxBar()) return ShowBox(BoxKind::FirstMonth);

    const DateTime date = GameManager::Instance()->CurDate;
    const MonthBoxStanding month = MonthBoxStanding::On(date);
    CoinSliderValue = month.WonDays;
    CoinSliderMaxValue = month.DaysToFill;
    ShowBox(MonthBox::Kind(month.Box));
    if (earned.MonthBox) FireBaseManager::LogDailyRewardEvent(MonthBox::EventId(date, *earned.MonthBox));
}

bool UIFinishPanel::IsBoxFull() const {
    // The stage is tested too, since StepCoinBox counts on even while the bar is still hidden in
    // the early stages.
    return UserData::Stage() >= WinEarnings::kFirstBoxStage && CoinSliderValue >= CoinSliderMaxValue;
}

void UIFinishPanel::ShowBox(BoxKind kind) const {
    // The picture's index doubles as the record of the box on show: Box() casts it back to a
    // BoxKind.
    BoxImg->SetImage(static_cast<int>(kind));
    BoxImg->SetNativeSize();
}

void UIFinishPanel::ShowBoxBar(int value) const {
    CoinSlider->SetValue(static_cast<float>(value) / static_cast<float>(CoinSliderMaxValue));
    CoinSliderLabel->Text = fmt::format("{}/{}", value, CoinSliderMaxValue);
}

void UIFinishPanel::ShowFragments(int count) const {
    VideoFragmentText->Text = fmt::format("+{}", count);
}

void UIFinishPanel::OnClickVideoBtn() {
    if (IsBusy()) return;
    AudioManager::PlayButtonSound();
    // Reward and opening are copied, since another level may have changed the members by the time
    // the answer comes. The fragments of a watched video are added in either case, but the
    // doubling plays only on the same opening.
    RewardedVideo::Offer(*this, {kFragmentPlacement},
                         [this, reward = FragmentReward, opening = mOpening](bool watched) {
                             if (!watched) return;
                             UserData::RoomFragment.Add(reward);
                             if (opening == mOpening) StartRoutine(DoubleFragments());
                             InitZoomBtn();
                         });
}

// Only shows what the callback has already paid. With a reward of 3 the text goes from +3 to +4,
// +5 and +6, a third of a second apart.
Routine UIFinishPanel::DoubleFragments() {
    constexpr float kPulseTime = 0.333f;
    GameTool::SetGroupState(VideoIconGroup, false);
    VideoFragmentLabelTran->At(kFragmentLabelAlone);
    // Ends the offer for this opening; InitRoomRows enables the button on the next.
    VideoBtn->Interactable = false;
    for (const auto& [node, scale] :
         {std::pair{VideoFragmentTran, 1.1f}, {&VideoFragmentText->GetNode(), 1.2f}}) {
        TweenScale(*node, scale, kPulseTime).Ease(FragmentCurve).Loops(FragmentReward).Delay(1);
    }
    co_await Seconds(0.8f);
    for (int extra = 1; extra <= FragmentReward; ++extra) {
        ShowFragments(FragmentReward + extra);
        co_await Seconds(kPulseTime);
    }
}

void UIFinishPanel::OnClickNextBtn() {
    AudioManager::PlayButtonSound();
    if (IsBusy()) return;
    IsMonthBox(Box()) ? LevelEnd::ReturnToCalendar(false) : LevelEnd::Continue();
    Leave();
}

void UIFinishPanel::OnClickAreaBtn() {
    if (IsBusy() || !RoomEntry::IsDataReady()) return;
    AudioManager::PlayButtonSound();
    // Holds the buttons until OpenRoom clears it, so a second click cannot enter the rooms twice.
    ShowBoxAnima = true;
    RoomEntry::Enter("Level", [this] { OpenRoom(); });
}

void UIFinishPanel::OpenRoom() {
    Screens().RoomPanel->SetOnCloseCallBack(LevelEnd::ReturnFromRoom);
    Screens().RoomPanel->ShowUI();
    StopEffects();
    SetBoxFx(false);
    // The room screen is opened before this one closes, and the buttons stay blocked in between.
    GameTool::StartDelayShow(*this, 0.2f, [this] {
        ShowBoxAnima = false;
        Screens().GamePanel->BackHome(false);
        CloseUI();
    });
}

void UIFinishPanel::Leave() {
    StopEffects();
    CloseUI();
}

void UIFinishPanel::CloseUI() {
    SetBoxFx(false);
    Platform::FirebaseUserLevel(UserData::Stage());
    GameTool::SetGroupState(BoxGroup, false);
    GameTool::SetGroupState(MaskGroup, false);
    BaseView::CloseUI();
}

void UIFinishPanel::StartInitUI() {
    // The base version is called directly, so the warm-up counts and pays nothing.
    BaseView::ShowUI();
    ActivateEffects();
}

void UIFinishPanel::StartCloseUI() {
    ActivateEffects();
    // Goes past this class's CloseUI, which would report the player's level.
    BaseView::CloseUI();
}

std::vector<ParticleSystem*> UIFinishPanel::Effects() const {
    std::vector effects{CaidaiLFx, CaidaiRFx, CaidaiTFx, CoinJinduFx, SkinFragmentFx};
    for (const SkinProgressBar* bar : SkinBars) effects.push_back(bar->JinduFx);
    for (const auto* list : {&BNewFx, &LiHuaFxList})
        effects.insert(effects.end(), list->begin(), list->end());
    // The plain layout has no SkinFragmentFx, and callers dereference each entry.
    std::erase(effects, nullptr);
    return effects;
}

void UIFinishPanel::ActivateEffects() const {
    for (ParticleSystem* effect : Effects()) effect->GetNode().SetActive(true);
    for (const SkinProgressBar* bar : SkinBars) bar->Fx->GetNode().SetActive(true);
    BoxFx->GetNode().SetActive(true);
}

// BoxFx is not among Effects(), so a caller also has to turn it off through SetBoxFx, as CloseUI
// does.
void UIFinishPanel::StopEffects() const {
    std::ranges::for_each(Effects(), StopAndHide);
    for (const SkinProgressBar* bar : SkinBars) bar->Fx->Stop();
    FxManager::Instance()->StopYanhuaFx();
}

void UIFinishPanel::SetBoxFx(bool on) const {
    on ? ShowAndPlay(BoxFx) : StopAndHide(BoxFx);
    BoxFxAnimator->SetEnabled(on);
}

}  // namespace quintrel
