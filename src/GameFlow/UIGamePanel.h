// The screen over the board: the level's name, replay, settings or quit, the two props, the league's
// counter and the tutorial tip. It also decides what comes between a prepared board and the first tap.
// UIGamePanelFlow holds that part, and UIGamePanelProps the props and the gold counter.
#pragma once

#include "Engine/Animation/Animator.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"
#include "UI/Base/PropBtn.h"

namespace quintrel {

class UIGamePanel : public BaseView {
public:
    CustomText* LevelLabel = nullptr;
    /// Replay.
    Button* StartBtn = nullptr;
    Button* SettingBtn = nullptr;
    Button* QuitBtn = nullptr;
    Button* SkipBtn = nullptr;
    /// Each rests at height 0 of its parent.
    PropBtn* NewAddTubeBtn = nullptr;
    PropBtn* NewStepBackBtn = nullptr;
    /// What the tutorials go without.
    CanvasGroup* ButtonGroup = nullptr;
    CanvasGroup* NewPropCanvasGroup = nullptr;
    /// "Appear", and "AppearNew" with the league's counter.
    Animator* TopAnimator = nullptr;

    CanvasGroup* ChampionshipGroup = nullptr;
    Button* ChampionshipBtn = nullptr;
    Label* GoldCollectLabel = nullptr;
    Label* ChampionshipTimeLabel = nullptr;
    Node* GoldBallPos = nullptr;

    CanvasGroup* TutorialGroup = nullptr;
    CustomText* TutorialTipLabel = nullptr;

    /// The screen came up by itself after a level's end, so a new skin may be presented first.
    bool isFromAuto = false;
    /// So may the offer of a special level.
    bool showSpecial = false;
    /// The next start looks for a league that has ended.
    bool CheckGoldLeague = false;
    /// Its entrance, or a replay's pop-in, is running.
    bool PlayAnima = false;
    /// What the gold counter shows.
    int GoldCollect = 0;

    using BaseView::ShowUI;
    /// `isFromMain` plays the entrance.
    void ShowUI(bool fromAuto, bool isFromMain, bool offerSpecial);
    void CloseUI() override;
    /// Hides the board, its backdrop and this screen: at once, or when the home screen has covered them.
    void BackHome(bool hasDelay);
    /// The player leaves an unfinished level, which stays on the board, for the home screen.
    void LeaveForHome();

    // From one level to the next

    /// Presents a new skin or offers the special level when one is due, and otherwise starts the
    /// prepared level. It also works while the screen is hidden.
    void ShowNext();
    /// Shows the screen as ShowUI does, and pops the saved normal level in, with the league check.
    void StartNextLevel(bool fromAuto, bool offerSpecial);
    void SetFromAuto(bool value) { isFromAuto = value; }
    void SetShowSpecial(bool value) { showSpecial = value; }
    void SetCheckGoldLeagueDialog() { CheckGoldLeague = true; }
    void UpdateTutorialTip() const;
    void CloseTutorialTip() const;

    /// For developers: the level before or after this one, of the same kind.
    void OnClickPreBtn() { StepLevel(-1); }
    void OnClickNextBtn() { StepLevel(1); }

    /// Shows the saved counts on both prop buttons.
    void UpdatePropCounts() const;

    /// Show the saved counts of the props.
    void UpdateStepBackBtn() const;
    void UpdateAddTubeBtn() const;

    // The gold counter

    void UpdateChampionshipUI();
    /// A gold ball flies from that world position to the counter; `startCallback` runs as it leaves.
    void PlayCollectAnima(Vec2 ballPos, int delayIndex, Action startCallback);
    bool IsPlayGoldCollect() const { return mMaxDelayIndex >= 0; }
    void ResetDelayIndex() { mMaxDelayIndex = -1; }
    void UpdateGoldLabel() const;
    /// The level's gold balls appear at the counter, for the league's result screen.
    void PlayGoldBallFinishAnima(Action callback) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGamePrepare();
    void OnGameStart();

    static int GetLevelLabelKey();
    void UpdateLevelLabel() const;
    void UpdateButtonGroups() const;
    void PlayEntrance();
    void PopTubesIn();

    void OnClickStartBtn();
    void OnRestartGame();
    void OnClickSettingBtn();
    void OnClickQuitBtn();
    void OnClickChampionshipBtn();
    void OnClickSkipBtn();
    void SkipLevel();
    void StepLevel(int step);
    /// The player turns to something other than the tubes.
    static void LeaveBoard();
    /// Holds the game until that dialog closes.
    static void PauseFor(BaseView& dialog);

    Routine ShowNextRoutine();
    bool PresentNewSkin();
    void OnNewSkinClosed();
    bool OfferSpecialLevel();
    void CheckLeagueIntro();
    void CheckGoldLeagueDialog();
    void ShowStandings(bool leagueIsOver);

    void UpdatePropButtons() const;
    void SetAddTubeUsable(bool usable) const;
    void UseStepBack() const;
    void AddStepBack() const;
    void UseAddTube(bool isVideo) const;
    void AddTubeProp() const;
    void OnGoldArrived(int delayIndex);

    /// The last of the gold flights under way; -1 when there is none.
    int mMaxDelayIndex = -1;
    RoutineHandle mLeaving;
};

}  // namespace quintrel
