/*
 * Chooses a level, prepares it for its mode and books the result when it is won or skipped. Each
 * Create path settles the number, mode, mask and level data before it raises the prepare event, so
 * listeners find them ready. The events in turn drive State, and the start event resets the clock
 * that OnUpdate runs. The finish event logs the result, advances the saved progress for that mode
 * and then records the earnings.
 */
#include "GameFlow/GameManager.h"

#include <cmath>

#include "Analytics/AFADManager.h"
#include "Analytics/BQManager.h"
#include "Analytics/FireBaseManager.h"
#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/FileUpdateHelper.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Store.h"
#include "Engine/Ui/Input.h"
#include "Game/TubeManager.h"
#include "GameFlow/WinEarnings.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"
#include "Tools/Saturate.h"

namespace quintrel {

namespace {

constexpr int kFirstMaskLevel = 5;
constexpr int kMaskLevelPeriod = 3;
constexpr int kDailyLevelsPerMonth = 35;

// Held by the application rather than by the manager, so the static accessors work without an
// instance.
struct GameEvents {
    Event<> Prepare;
    Event<> Start;
    Event<bool> Finish;
};

LevelDataPtr MakeDailyTutorial() {
    auto level = std::make_shared<LevelData>();
    level->Tubes = GlobalData::ChallengeTutorialLevel;
    level->KeyLocks = {GlobalData::ChallengeTutorialKeyLock};
    // Init comes last, once the tubes and the lock are filled in.
    level->Init();
    return level;
}

}  // namespace

Event<>& GameManager::OnGamePrepare() {
    return App().State<GameEvents>().Prepare;
}

Event<>& GameManager::OnGameStart() {
    return App().State<GameEvents>().Start;
}

Event<bool>& GameManager::OnGameFinish() {
    return App().State<GameEvents>().Finish;
}

void GameManager::OnCreate() {
    SingletonComponent::OnCreate();
    App().GetInput().MultiTouchEnabled = false;
    DataManager::InitData();
    ChampionshipTool::InitData();
    Platform::Instance()->OnAdsClicked.Add(*this, [] { AFADManager::ClickedAD(); });
}

void GameManager::OnStart() {
    OnGamePrepare().Add(*this, [this] { State = GameState::Prepare; });
    OnGameStart().Add(*this, [this] {
        State = GameState::WaitUser;
        LevelTime = 0;
    });
    OnGameFinish().Add(*this, [this](bool isSkip) { OnFinishGame(isSkip); });
}

void GameManager::OnUpdate() {
    // Time counts only between the start and finish events, so preparing a level is not included.
    if (State == GameState::WaitUser) LevelTime += App().DeltaTime();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    const DateTime now = App().GetClock().Now();
    if (hasFocus) {
        Platform::ClearNotification();
        if (IsShowInterstitial) InterstitialDisplayed();
        // A short absence clears the logout time, while a long one keeps it for later readers.
        // With a limit of 3 days, a player who left at any hour on the 1st has it cleared until
        // the 3rd ends.
        if (now < UserData::LogoutTime().Date().AddDays(GlobalData::WelcomeBackDays))
            UserData::LogoutTime.Set(DateTime::Min());
        return;
    }
    // Keeps an earlier logout time that has not been cleared, so losing focus again does not
    // shorten the absence.
    if (UserData::LogoutTime() == DateTime::Min()) UserData::LogoutTime.Set(now);
    ChampionshipTool::SaveRobotData();
    // Follows the writes above, so that they are part of what is flushed.
    App().GetStore().Flush();
    Platform::SetNotificationAlarm();
}

// Also drops the extra tube, which is why the callers skip this when the same level is restarted
// in the same kind of game.
void GameManager::SetLevel(int level) {
    mLevel = level;
    TubeManager::Instance()->ClearExtraTube();
}

bool GameManager::IsDailyTutorial() const {
    return IsDailyLevel() && !UserData::ChallengeTutorialFinish();
}

bool GameManager::CheckMaskLevel(int level) {
    // True for levels 5, 8, 11 and so on; levels below 5 are ruled out first.
    return level >= kFirstMaskLevel && (level - kFirstMaskLevel) % kMaskLevelPeriod == 0;
}

bool GameManager::IsSpecialLevelDue() {
    // With a period of 5 this holds at stages 1, 6 and 11, so the very first stage counts as well.
    return UserData::Stage() % GlobalData::LevelsPerSpecial == 1;
}

void GameManager::LogPropEvent(void (*log)(int, bool, bool)) const {
    // A special level is logged under the player's normal stage, not under its own number.
    log(IsDailyLevel() ? LevelID() : UserData::Stage(), IsSpecialLevel(), IsDailyLevel());
}

void GameManager::CreateNormalGame(int level) {
    // Has to come first: it turns a level of zero or less into a real number, which the league
    // check then reads from mLevel.
    ChooseNormalLevel(level);
    if (mLevel >= GlobalData::ChampionshipStartLevel && ChampionshipData::League() == 0) {
        ChampionshipTool::StartLeague();
    }
    // The league is read again because StartLeague may just have changed it; the very level that
    // opens the league can then already be played as a challenge.
    if (ChampionshipData::League() > 0) return CreateChallengeLevel(mLevel);
    PrepareNormalLevel(GameMode::Normal);
}

void GameManager::CreateChallengeLevel(int level) {
    ChooseNormalLevel(level);
    PrepareNormalLevel(GameMode::Challenge);
}

void GameManager::ChooseNormalLevel(int level) {
    if (level <= 0) level = UserData::Stage();
    // A restart keeps its layout, and the extra tube that the player paid for.
    if (level == mLevel && CurLevelData && IsNormalLevel()) return;
    SetLevel(level);
    CurLevelData = DataManager::GetLevelDataById(level);
}

void GameManager::PrepareNormalLevel(GameMode mode) {
    FireBaseManager::LogStartEvent(mLevel, false, false);
    Mode = mode;
    Mask = CheckMaskLevel(mLevel) ? MaskMode::TopVisible : MaskMode::None;
    if (!CheckLevelData()) return;
    // Saved only once the level data is known to exist. Normal and challenge levels store 0 and
    // special ones 1; a daily level leaves the value alone.
    UserData::GameMode.Set(0);
    OnGamePrepare().Raise();
}

void GameManager::CreateSpecialGame(int level) {
    if (level <= 0) level = UserData::SpecialStage();
    // IsSpecialLevel still speaks of the previous game here, so the test must stay above the
    // change of Mode. Level 7 as a special level after a normal level 7 thus counts as new.
    if (level != mLevel || !IsSpecialLevel()) SetLevel(level);
    Mode = GameMode::Spacial;
    FireBaseManager::LogStartEvent(mLevel, true, false);
    Mask = MaskMode::None;
    CurLevelData = DataManager::GetSpecialLevelDataById(mLevel);
    if (!CheckLevelData()) return;
    UserData::GameMode.Set(1);
    OnGamePrepare().Raise();
}

void GameManager::CreateDailyGame(DateTime date) {
    // Kept for FinishDailyLevel, which works out from it the day to mark as won.
    CurDate = date;
    // Gives every month 35 numbers, more than it has days, so months do not overlap: the 5th with
    // a month count of 2 becomes 5 + 70 = 75.
    CreateKeyLockGame(date.Day() +
                      kDailyLevelsPerMonth * GameTool::GetMonths(date, GlobalData::GameStartTime));
}

void GameManager::CreateKeyLockGame(int level) {
    // Folds dates before the first month back into positive numbers: 0 becomes 1 and -34 becomes
    // 35. The saturating form keeps the lowest integer from overflowing.
    if (level <= 0) level = SaturatingSubtract(1, level);
    if (level != mLevel || !IsDailyLevel()) SetLevel(level);
    // Set before the level data is chosen, because IsDailyTutorial is true only in daily mode.
    Mode = GameMode::Daily;
    CurLevelData = IsDailyTutorial() ? MakeDailyTutorial() : DataManager::GetKeyLockLevelDataById(mLevel);
    if (!CheckLevelData()) return;
    FireBaseManager::LogStartEvent(LevelID(), false, true);
    Mask = CurLevelData->Mask != 0 ? MaskMode::KeyLockTopVisible : MaskMode::KeyLock;
    OnGamePrepare().Raise();
}

bool GameManager::CheckLevelData() const {
    if (!CurLevelData) LogWarning("Cannot find level data!");
    return CurLevelData != nullptr;
}

Routine GameManager::DelayStartNextLevel() {
    co_await Seconds(1);
    // A level of -1 means the saved stage, which a finished normal level has already moved on.
    CreateNormalGame(-1);
}

void GameManager::OnFinishGame(bool isSkip) {
    State = GameState::GameFinish;
    // Runs before the progress is saved and the counters are cleared, so the record describes the
    // level just played.
    LogBQSuccessEvent(isSkip);
    ResetVideoState();
    if (IsNormalLevel()) {
        FinishNormalLevel(isSkip);
    } else if (IsSpecialLevel()) {
        UserData::SpecialStage.Set(SaturatingAdd(mLevel, 1));
        // A special level does not move the normal stage, so this logs the normal level before it.
        FireBaseManager::LogCompleteEvent(UserData::Stage() - 1, true, false);
    } else {
        FinishDailyLevel();
    }
    UserData::RetryTime.Set(0);
    // With the win, in its frame: the level end pays from this, or the next start does.
    WinEarnings::Record(WinEarnings::OfThisWin());
}

void GameManager::FinishNormalLevel(bool isSkip) {
    // Logged before the stage moves on, so the event carries the level just finished.
    FireBaseManager::LogCompleteEvent(UserData::Stage(), false, false);
    UserData::Stage.Set(SaturatingAdd(mLevel, 1));
    UserData::DifficultFlag.Set(0);
    FileUpdateHelper::UpdateWhenDue();
    // A skipped level still advances the stage but earns no league win.
    if (IsLeagueLevel() && !isSkip) ChampionshipData::RecordWin(TubeManager::Instance()->LevelGoldCollect);
}

void GameManager::FinishDailyLevel() {
    FireBaseManager::LogCompleteEvent(LevelID(), false, true);
    // The days are bits counted from zero, so a day count of 1 is bit 0.
    const int day = GameTool::GetDays(GlobalData::ChallengeStartTime, CurDate) - 1;
    BigNum won = UserData::ChallengeRewardState();
    // True only for the first win of that day; a replay leaves the saved days untouched.
    FinishNewDailyLevel = !won.GetStateByIndex(day);
    if (FinishNewDailyLevel) {
        won.SetStateByIndex(day, true);
        UserData::ChallengeRewardState.Set(won);
    }
    UserData::ChallengeTutorialFinish.Set(true);
}

void GameManager::LogBQSuccessEvent(bool isSkip) {
    BQManager::Success record;
    record.level_type = IsNormalLevel() ? "normal" : IsSpecialLevel() ? "spacial" : "daily";
    record.ball_level = LevelID();
    record.ball_difficulty = UserData::DifficultyLevel();
    record.time = static_cast<int>(std::lrint(LevelTime));  // Halves go to the even neighbour.
    record.moves = TubeManager::Instance()->GetStepBackCount();
    record.add_use = TubeManager::Instance()->GetAddTubeCount();
    record.withdraw_use = UserData::WithdrawCount();
    record.restart_times = UserData::BQRestartCount();
    record.is_skip = isSkip;
    record.ABversion = Platform::GetVersionName();
    if (!IsDailyLevel()) BQManager::LogSuccessEvent(record);
    // Cleared for daily levels as well, though they send no record, so that their counts do not
    // leak into the next level.
    UserData::WithdrawCount.Set(0);
    UserData::BQRestartCount.Set(0);
}

void GameManager::ResetVideoState() {
    UserData::BackVideoCount.Set(0);
    UserData::AddVideoCount.Set(0);
}

void GameManager::AdjustDifficulty(bool isSkip) {
    // The bounds belong to the saved stage, which FinishNormalLevel moves on, so calls before and
    // after a finish read different entries. Without an entry the difficulty stays as it is.
    const LevelDifficultyData* usual = DataManager::GetLevelDifficultyDataByID(UserData::Stage());
    if (!usual) return;
    const bool slow = LevelTime > static_cast<float>(usual->Max());
    const bool fast = LevelTime < static_cast<float>(usual->Min());
    // A skipped level that took long was too hard, even where the bounds overlap.
    const int step = slow && (isSkip || !fast) ? -1 : fast ? 1 : 0;
    if (step != 0) UserData::DifficultyLevel.Add(step);
}

}  // namespace quintrel
