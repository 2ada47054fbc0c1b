// The level being played: which one, of what kind, and whether the player may act. It creates levels,
// records how they end, paces the ads, and does the application's duties when focus comes and goes.
#pragma once

#include "Base/SingletonComponent.h"
#include "Data/LevelData.h"
#include "Engine/Core/DateTime.h"
#include "Game/Overlay.h"

namespace quintrel {

class GameManager : public SingletonComponent<GameManager> {
public:
    enum class GameMode {
        None,
        Normal,
        Spacial,
        Daily,
        Challenge,  ///< A normal level once a league has been started: it has gold balls.
    };
    /// Tubes and in-game buttons act only in WaitUser.
    enum class GameState { None, Prepare, WaitUser, ShowDialog, BackHome, GameFinish };
    using MaskMode = quintrel::MaskMode;

    GameMode Mode = GameMode::None;
    GameState State = GameState::None;
    MaskMode Mask = MaskMode::None;
    /// Seconds of this level spent waiting for the player.
    float LevelTime = 0;
    /// The day of the daily level.
    DateTime CurDate;
    LevelDataPtr CurLevelData;
    /// The daily level just won had not been won before.
    bool FinishNewDailyLevel = false;
    /// The host was asked for an interstitial, and focus has not come back since.
    bool IsShowInterstitial = false;

    /// A level has been chosen: the board is built.
    static Event<>& OnGamePrepare();
    /// The player may move.
    static Event<>& OnGameStart();
    /// The level has ended; true when it was skipped.
    static Event<bool>& OnGameFinish();

    /// The normal stage, special level or daily level id; -1 before the first level.
    int Level() const { return mLevel; }
    /// Also forgets the extra tube.
    void SetLevel(int level);

    /// In or out of a league.
    bool IsNormalLevel() const { return Mode == GameMode::Normal || IsLeagueLevel(); }
    bool IsLeagueLevel() const { return Mode == GameMode::Challenge; }
    bool IsSpecialLevel() const { return Mode == GameMode::Spacial; }
    bool IsDailyLevel() const { return Mode == GameMode::Daily; }
    /// The built-in level that stands in for the daily one until it has been won.
    bool IsDailyTutorial() const;
    /// Whether a normal level of that number is played with hidden balls.
    static bool CheckMaskLevel(int level);
    /// The normal level last won is one that a special level follows.
    static bool IsSpecialLevelDue();
    /// Reports a prop or a replay through that analytics operation, as this kind of level is named there.
    void LogPropEvent(void (*log)(int level, bool isSpecial, bool isDaily)) const;

    // Creating levels. A number that is not positive means the saved one.

    void CreateNormalGame(int level);
    void CreateChallengeLevel(int level);
    void CreateSpecialGame(int level);
    void CreateDailyGame(DateTime date);
    void CreateDailyGame(int level) { CreateKeyLockGame(level); }
    /// Here a number that is not positive counts up from 1 instead.
    void CreateKeyLockGame(int level);
    Routine DelayStartNextLevel();

    // Ending them

    /// Sends the level-result record, and clears the counters that went into it.
    void LogBQSuccessEvent(bool isSkip);
    void ResetVideoState();
    /// Moves the difficulty level by how long the level took.
    void AdjustDifficulty(bool isSkip);

    // Ads. Screens offer videos through RewardedVideo.h, which calls the first two.

    void ShowRewardVideo();
    void RewardedVideoDisplayed(bool completed);
    bool CanShowInterstitialAds() const;
    /// Whether one is on its way.
    bool ShowInterstitialAds();
    void InterstitialDisplayed();
    /// Shows an interstitial when one is due, and goes on behind it; otherwise goes on at once.
    void CheckShowInterstitialAds(std::function<void(bool shown)> callback);
    void CheckShowInterstitialAds(Action callback);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    void ChooseNormalLevel(int level);
    void PrepareNormalLevel(GameMode mode);
    bool CheckLevelData() const;
    void OnFinishGame(bool isSkip);
    void FinishNormalLevel(bool isSkip);
    void FinishDailyLevel();
    int LevelID() const { return CurLevelData ? CurLevelData->LevelID : 0; }

    int mLevel = -1;
};

}  // namespace quintrel
