/*
 * Runs the daily challenge dialog: it picks a day to play, keeps the calendar, month pager and
 * reward boxes in step with it, and starts that day's game. CurTime carries the choice when the
 * dialog opens or the month changes, while a tapped day is read from the calendar. One busy flag,
 * set through SetPlayAnima, blocks input during the opening, the win animation and the closing.
 */
#include "UI/Daily/UIDailyChallenge.h"

#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Clock.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Platform/Platform.h"
#include "UI/Base/PosChange.h"
#include "UI/Daily/DailyRecord.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/RewardSlider.h"
#include "UI/UIMainPanel.h"

namespace quintrel {
namespace {

constexpr float kBaseDpi = 160;
constexpr float kFadeOutTime = 11.0f / 60;
constexpr float kMaskFadeOutDelay = 8.0f / 60;

}  // namespace

void UIDailyChallenge::OnStart() {
    CloseBtn->OnClick.Add(*this, [this] { OnClickClose(); });
    PlayBtn->OnClick.Add(*this, [this] { OnClickPlay(); });
    MonthSelector->OnMonthChanged = [this](DateTime date) { OnMonthChanged(date); };
    CalendarSelector->OnSelectDateChanged = [this](DateTime date) { OnSelectDateChanged(date); };
}

void UIDailyChallenge::ShowUI() {
    BaseView::ShowUI();
    // Sets the scale that PopIn uses below.
    OnRectSizeChanged();
    const DateTime now = App().GetClock().Now();
    // Saved once, and only when the clock reads later than the game's own start time.
    if (UserData::ChallengeStartTime() == DateTime::Min() && now > GlobalData::GameStartTime) {
        UserData::ChallengeStartTime.Set(DailyRecord::FirstOfMonth(now));
    }
    // Must come before the search for an open day and the count of won days, which both read this
    // state.
    UIDataManager::Instance()->UpdateChallengeState();
    UpdateCurTime();
    CalendarSelector->Init(CurTime, mPlayAnima);
    MonthSelector->SetDate(CurTime);
    ShowBoxes();

    SetPlayAnima(true);
    PopIn(mSize, [this] {
        // After a new win the dialog stays busy until the ring has faded in, and PlayShowSelect
        // frees it.
        if (!mPlaySelect) SetPlayAnima(false);
    });
}

void UIDailyChallenge::ShowUI(DateTime finishDate) {
    ShowUI();
    mPlaySelect = GameManager::Instance()->FinishNewDailyLevel;
    SetPlayAnima(mPlaySelect);
    if (!mPlaySelect) return;
    CalendarSelector->StartFinishAnima(finishDate);
    // Selects the day again with its ring transparent, ready for the fade. The month is the same,
    // so the cells are not laid out anew and the burst is not cleared.
    CalendarSelector->Init(CurTime, true);
}

void UIDailyChallenge::CloseUI() {
    CalendarSelector->ClearFx();
    BaseView::CloseUI();
}

void UIDailyChallenge::PlayShowSelect() {
    CalendarSelector->PlayShowSelect([this] {
        SetPlayAnima(false);
        mPlaySelect = false;
    });
}

// Moves the selection off a day that is won: on to a later day if one is open, else to an earlier one.
void UIDailyChallenge::UpdateCurTime() {
    if (CurTime == DateTime::Min()) CurTime = App().GetClock().Now();
    // The `max` keeps this search from running backwards when CurTime is later than the last
    // playable day. With the 10th to 12th won and today the 14th, the 10th gives way to the 13th.
    auto open = DailyRecord::FindOpenDay(CurTime, std::max(CurTime, DailyRecord::LastPlayableDay(CurTime)));
    if (!open) open = DailyRecord::FindOpenDay(CurTime, DailyRecord::FirstOfMonth(CurTime));
    CurTime = open.value_or(CurTime);
}

// Picks the latest open day: with the 29th and 30th of a past month won, the 28th. If all are won,
// the last day stays selected.
void UIDailyChallenge::OnMonthChanged(DateTime date) {
    if (mPlayAnima) return;
    const DateTime first = DailyRecord::FirstOfMonth(date);
    const DateTime last = std::max(first, DailyRecord::LastPlayableDay(date));
    CurTime = DailyRecord::FindOpenDay(last, first).value_or(last);
    CalendarSelector->Init(CurTime, false);
    ShowBoxes();
}

void UIDailyChallenge::ShowBoxes() const {
    RewardSlider->SetData(DailyRecord::CountWon(CurTime),
                          DateTime::DaysInMonth(CurTime.Year(), CurTime.Month()));
}

void UIDailyChallenge::SetPlayAnima(bool busy) {
    mPlayAnima = busy;
    CalendarSelector->SetClickable(!busy);
    MonthSelector->SetClickable(!busy);
}

void UIDailyChallenge::OnRectSizeChanged() {
    const float banner = BannerHeight();
    const float room = GetNode().Size().y - GetSafeHeight() - banner;
    const float height = DialogTran->Size().y;
    const bool tall = room > RootCanvas::kReferenceSize.y;
    // In a room of 900 a dialog of 1000 shrinks to 0.9. In a room of 1100 it keeps its size and
    // moves up by 50 more than half the banner, as long as the room is within the reference
    // height.
    mSize = tall ? 1 : std::min(room / height, 1.0f);
    DialogTran->At({0, tall ? 0 : banner / 2 + std::max(room - height, 0.0f) / 2}).SetScale(mSize);
}

float UIDailyChallenge::BannerHeight() {
    const float dpi = App().GetDevice().Dpi;
    if (!mFirstDpi) mFirstDpi = dpi;
    if (dpi == mFirstDpi) return GlobalData::BannerHeight();
    // Once the density differs from the first one seen, the height is worked out afresh: 50 at 320
    // dpi gives 100.
    return static_cast<float>(Platform::GetBannerHeight()) * dpi / kBaseDpi;
}

float UIDailyChallenge::GetSafeHeight() {
    return PosChange::ToUnits(std::max(Platform::GetSafeHeight(), 0));
}

// The flag is tested first, so BeginClose is not called while an animation runs. A second tap
// during the fade is refused as well.
bool UIDailyChallenge::BeginLeaving() {
    if (mPlayAnima || !BeginClose()) return false;
    SetPlayAnima(true);
    return true;
}

void UIDailyChallenge::PlayCloseAnima(Action callback) {
    TweenFade(*MainGroup, 0, kFadeOutTime);
    TweenFade(*MaskGroup, 0, kFadeOutTime)
        .Delay(kMaskFadeOutDelay)
        .OnComplete([this, callback = std::move(callback)] {
            // The next ShowUI passes this flag to the calendar, and a flag left set would open it
            // with a transparent ring.
            SetPlayAnima(false);
            callback();
            CloseUI();
        });
}

void UIDailyChallenge::OnClickClose() {
    if (BeginLeaving()) PlayCloseAnima([] { Screens().MainPanel->ShowTips(); });
}

void UIDailyChallenge::OnClickPlay() {
    if (!BeginLeaving()) return;
    TubeManager::Instance()->ClearExtraTube();
    Screens().MainPanel->CloseUI();
    SkinManager::Instance()->StartGame();
    TubeManager::Instance()->StopBallFx();
    // The game is created only once the dialog has faded out. The selected day cannot change by a
    // tap meanwhile, as the calendar is locked.
    PlayCloseAnima([this] {
        GameManager::Instance()->CreateDailyGame(CalendarSelector->CurSelectTime);
        Screens().GamePanel->ShowUI(false, true, false);
        TubeManager::Instance()->StartGame();
        UserData::RetryTime.Set(0);
    });
}

}  // namespace quintrel
