// Levels played by real taps: the rules, the props, and the way to the end of a level.
#include <gmock/gmock.h>

#include "Anima/FingerAnima.h"
#include "Engine/Core/Random.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Support/LevelFixture.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using GameState = GameManager::GameState;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

GameManager& Game() {
    return *GameManager::Instance();
}

TubeManager& Tubes() {
    return *TubeManager::Instance();
}

// insert leaves keys that are already there alone, so a value given in more wins over these.
Save At(int stage, Save more = {}) {
    more.insert({{"Stage", stage}, {"ShowChampionshipStart", 1}, {"ChallengeTutorialFinish", 1}});
    return more;
}

/// Makes a level of that kind, with this board in place of its own.
Action Fixture(std::string_view line, MaskMode mask, const Action& create) {
    // The action copies only the view of the line, not its characters, so the text must outlive
    // it. The string literals used here do.
    return [=] {
        create();
        // The board and mask are replaced after create, which would otherwise set its own, and
        // before the event, so that whoever prepares the level on it finds the new board.
        Game().CurLevelData = LevelOf(line);
        Game().Mask = mask;
        GameManager::OnGamePrepare().Raise();
    };
}

Action Daily(std::string_view line, MaskMode mask = MaskMode::KeyLock) {
    return Fixture(line, mask, [] { Game().CreateDailyGame(DateTime{2026, 3, 12}); });
}

/// The views, in the text form of a level.
std::string Shown() {
    std::vector<std::string> words;
    for (const Tube* tube : Tubes().TubeList) {
        // Free places come first and the ball list is read from its end, as the last ball is the
        // top one. Colours index the letters below: a list of 2, 1 with one free place gives
        // ".RO".
        std::string& word = words.emplace_back(tube->EmptyPositonCount(), '.');
        for (int i = Count(tube->CurBallList) - 1; i >= 0; --i)
            word += ".ROYLGTSBVPMCWA"[tube->CurBallList[i]->Color];
    }
    return fmt::format("{}", fmt::join(words, " "));
}

int Selected() {
    // -1 stands for no tube picked up.
    return Tubes().CurSelectTube ? Tubes().CurSelectTube->TubeId() : -1;
}

/// Taps whether or not the tube would take it.
void Poke(Player& player, int tube) {
    player.Tap(*Tubes().GetTubeTransform(tube));
}

/// The seconds until the level's end is handed over.
double WaitForHandOver(Player& player) {
    const double start = App().Time();
    player.WaitUntil([] { return Tubes().HasFinish; }, "the level's end");
    return App().Time() - start;
}

TEST(Board, EveryKindOfLevelIsPlayedToTheWin) {
    const struct {
        int Stage;
        Action Create;
        MaskMode Mask;
        const char* Key;
        int After;
    } cases[] = {
        {4, {}, MaskMode::None, "Stage", 5},
        {5, {}, MaskMode::TopVisible, "Stage", 6},
        {16, [] { Game().CreateSpecialGame(3); }, MaskMode::None, "SpecialStage", 4},
        {16,
         [] {
             Game().CreateDailyGame(DateTime{2026, 3, 29});
         },
         MaskMode::KeyLock, "Stage", 16},
        {16,
         [] {
             Game().CreateDailyGame(DateTime{2026, 3, 28});
         },
         MaskMode::KeyLockTopVisible, "Stage", 16},
        {38, {}, MaskMode::TopVisible, "Stage", 39},
    };
    for (const auto& level : cases) {
        // The distance from the start of the array is the index of the case.
        SCOPED_TRACE(&level - cases);
        Player player(At(level.Stage));
        player.OpenLevel(level.Create).WaitForRest();
        EXPECT_EQ(Game().Mask, level.Mask);
        player.SolveLevel().WaitForRest();
        WaitForHandOver(player);
        // Gold is collected on league levels and on no others; the panel and the save must show
        // the same amount.
        EXPECT_EQ(Tubes().LevelGoldCollect > 0, Game().IsLeagueLevel());
        EXPECT_EQ(Screens().GamePanel->GoldCollect, Tubes().LevelGoldCollect);
        EXPECT_EQ(player.Saved("GoldBall"), Tubes().LevelGoldCollect);
        EXPECT_THAT(player.Log().Problems(), IsEmpty());
        // Read after a restart, so the progress must really have been stored. A special level
        // raises its own counter from 3 to 4, while a daily one leaves Stage at 16.
        EXPECT_EQ(player.Restart().Saved(level.Key), level.After);
    }
}

TEST(Board, TapsPickUpPutBackAndMoveByTheRules) {
    // Each word of a board is a tube from top to bottom, with dots for free places. "a>b" puts a
    // key on place a and its lock on place b, counted from 0 through all tubes, dots included. In
    // "RRO OOR ... 3>1" the top O of tube 1 has the key to the second R of tube 0, so only the
    // first R can move.
    const struct {
        const char* Why;
        const char* Start;
        MaskMode Mask;
        std::vector<int> Taps;
        const char* End;
        int Selected;
    } cases[] = {
        {"an empty tube is not picked", "ROR .OO ..R ...", MaskMode::None, {3}, "ROR .OO ..R ...", -1},
        {"a second tap puts back", "ROR .OO ..R", MaskMode::None, {0, 0}, "ROR .OO ..R", -1},
        {"another colour is picked instead", "ROR .OO ..R", MaskMode::None, {0, 1}, "ROR .OO ..R", 1},
        {"a full tube too", "ROR .OO ..R", MaskMode::None, {2, 0}, "ROR .OO ..R", 0},
        {"a run moves as far as it fits", "RRO .RO ..O", MaskMode::None, {0, 1}, ".RO RRO ..O", -1},
        {"a cover ends a run", "RRO ROO ...", MaskMode::TopVisible, {0, 2}, ".RO ROO ..R", -1},
        {"so does a lock", "RRO OOR ... 3>1", MaskMode::KeyLock, {0, 2}, ".RO OOR ..R", -1},
        {"a lock takes no drop", ".RO .RO .RO 2>4", MaskMode::KeyLock, {0, 1}, ".RO .RO .RO", 0},
        {"only the seen ball moves", "RRO ROO ...", MaskMode::CompleteVisible, {0, 2}, ".RO ROO ..R", -1},
    };
    Player player(At(4));
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.Why);
        player.OpenLevel(Daily(rule.Start, rule.Mask));
        for (const int tube : rule.Taps) player.TapTube(tube);
        player.WaitForRest();
        EXPECT_EQ(Shown(), rule.End);
        // Tells a refused drop, where the first tube stays picked, from a tap that picks the other
        // tube instead.
        EXPECT_EQ(Selected(), rule.Selected);
    }
}

TEST(Board, AKeyHoldsItsLocksTubeUntilTheLockIsGoneAndUndoLocksItAgain) {
    Player player(At(4));
    // The lock lies in the very tube that the move leaves.
    player.OpenLevel(Daily("ROO .RR ..O 4>1")).MoveBalls(0, 1).Wait(2.2f);
    Poke(player, 0);
    player.Tap("Undo");
    // Neither the tap nor the undo had any effect: the board is as the move left it and nothing is
    // picked up.
    EXPECT_EQ(Shown(), ".OO RRR ..O");
    EXPECT_EQ(Selected(), -1);

    player.WaitForRest();
    EXPECT_FALSE(Tubes().TubeList[0]->TopLock());
    player.Tap("Undo").WaitForRest();
    EXPECT_EQ(Shown(), "ROO .RR ..O");
    // Undo brings back the key and the lock along with the balls, and the level can still be
    // solved from there.
    EXPECT_TRUE(Tubes().TubeList[0]->FindBall(1)->Lock());
    EXPECT_TRUE(Tubes().TubeList[1]->FindBall(4)->Key());
    EXPECT_EQ(player.Saved("BackProp"), 4);
    player.SolveLevel().WaitForRest();
}

TEST(Board, TheEndWaitsForWhateverStillMovesAndComesOnce) {
    Player player(At(30));
    player.Host().SetInterstitialReady(true);
    player.OpenLevel(Daily(".R .R .O .O .Y .Y 1>11"));
    // The red key is still in the air, and an earlier ball too, at the winning tap.
    player.MoveBalls(0, 1).MoveBalls(2, 3).MoveBalls(4, 5);
    WaitForHandOver(player);
    EXPECT_FALSE(Tubes().IsPlayAnima());
    // The five seconds leave time for a second end to show up as a second advertisement.
    EXPECT_EQ(player.Wait(5).Host().Interstitials(), 1);

    player.OpenLevel(Daily(".R .R OO 1>5")).MoveBalls(0, 1);
    // With a key on its way the end comes after 2.33 seconds; without one, as below, after 0.73.
    EXPECT_NEAR(WaitForHandOver(player), 0.23 + 1.8 + 0.3, 0.1);
    player.Wait(2).OpenLevel(Daily(".R .R")).MoveBalls(0, 1);
    EXPECT_NEAR(WaitForHandOver(player), 0.23 + 0.5, 0.1);
}

TEST(Board, RecordsAndViewsAgreeAfterTapsInQuickSuccession) {
    const Action levels[] = {
        [] { Game().CreateNormalGame(8); },
        Daily("RROO OYRY YYOR .... .... 0>6 2>9", MaskMode::KeyLockTopVisible),
        Daily("RRO .OR YYO ..Y ... 0>5 6>4"),
    };
    // Plenty of props, so that running out does not turn the taps on these buttons into requests
    // for videos.
    Player player(At(30, {{"BackProp", 999}, {"AddProp", 999}}));
    // A fixed seed, so each run makes the same taps.
    Random random(7);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        player.OpenLevel(levels[round % std::size(levels)]);
        const UIGamePanel& panel = *Screens().GamePanel;
        for (int tap = 1; tap <= 240 && Game().State == GameState::WaitUser; ++tap) {
            // Out of 40 rolls, 0 asks for the extra tube, 1 and 2 for an undo, and the other 37
            // poke some tube.
            const int roll = random.Range(0, 40);
            if (roll < 3) {
                player.Tap((roll == 0 ? panel.NewAddTubeBtn : panel.NewStepBackBtn)->GetNode());
            } else {
                Poke(player, random.Range(0, Count(Tubes().TubeList)));
            }
            // Up to four frames, or none at all, so many taps land while balls are still moving.
            // Every 60th tap is followed by a rest.
            player.Frames(random.Range(0, 5));
            if (tap % 60 == 0) player.WaitForRest();
        }
        player.WaitForRest();
        // A win still has to be handed over before the next level opens.
        if (Game().State == GameState::GameFinish) WaitForHandOver(player);
        // The extra tube stays with its level, and each of the three levels is opened eight times,
        // so it would still be there in a later round.
        Tubes().ClearExtraTube();
    }
    EXPECT_THAT(player.Log().Problems(), IsEmpty());
}

TEST(Board, FitsTheScreenAsItChangesWhateverTheHostsInset) {
    for (const int inset : {-40, 0, 90}) {
        Player player(At(30),
                      {.BeforeStart = [=](ScriptedActivity& host) { host.Answer("getSafeHeight", inset); }});
        player.OpenLevel([] { Game().CreateDailyGame(DateTime{2026, 3, 29}); }).WaitForRest();
        // Zero and the negative inset give the same place; only a positive one moves the tubes
        // down.
        EXPECT_FLOAT_EQ(Tubes().GetNode().AnchoredPosition.y, inset > 0 ? -35 : 40);
        for (const Vec2i size : {Vec2i{768, 1024}, Vec2i{540, 1200}, Vec2i{1200, 600}}) {
            // Asked for anew at each size, since the move before has changed the board.
            const Move move = Player::Solution().front();
            // The window changes right after the taps, without waiting for the ball to land.
            player.MoveBalls(move.From, move.To).Resize(size);
            player.WaitForRest();
            for (const Tube* tube : Tubes().TubeList) {
                const Rect area = tube->GetNode().ToWorld().Bounds(tube->GetNode().LocalRect());
                // Equal to its own intersection with the canvas, the tube lies wholly inside it.
                EXPECT_EQ(area.Intersection(Player::Canvas().ToWorld().Bounds(Player::Canvas().LocalRect())),
                          area);
            }
        }
    }
}

TEST(Props, TheExtraTubeGrowsSurvivesARestartAndStaysWithItsLevel) {
    // Level 7 is a league level.
    for (const int stage : {3, 7}) {
        Player player(At(stage, {{"AddProp", 9}}));
        player.OpenLevel();
        const std::string start = Shown();
        player.Tap("AddTube").WaitForRest().Tap("AddTube").WaitForRest();
        // Moves a ball into the extra tube first, so Replay has to put it back and yet leave both
        // places that were added.
        player.MoveBalls(0, Count(Tubes().TubeList) - 1).WaitForRest().Tap("Replay").WaitForRest();
        EXPECT_EQ(Shown(), start + " ..");

        player.Tap("AddTube").WaitForRest().Tap("AddTube").WaitForRest();
        EXPECT_FALSE(player.CanTap("AddTube"));
        // Raised directly because the button no longer takes a tap. Of the 9 props four were
        // spent, one for each place, and this fifth request must leave 5.
        Screens().GamePanel->NewAddTubeBtn->OnUseProp.Raise();
        EXPECT_EQ(Shown(), start + " ....");
        EXPECT_EQ(player.Saved("AddProp"), 5) << "a slot that is refused costs nothing";

        // The number alone would match the level just played, so the kind must be compared too.
        player.OpenLevel([stage] { Game().CreateSpecialGame(stage); });
        EXPECT_EQ(Tubes().ExtraTube(), 0) << "the same number, but another kind";
    }
}

TEST(Props, OnlyAVideoPaysForASpecialLevelsWholeTube) {
    Player player(At(16));
    player.Host().Video = VideoAnswer::Twice;
    player.OpenLevel([] { Game().CreateSpecialGame(3); }).Tap("AddTube").Wait(2).WaitForRest();
    // One video gives the full height at once, where a prop adds a single place, and the saved
    // props stay untouched.
    EXPECT_EQ(Tubes().TubeList.back()->Height(), Tubes().Capacity());
    EXPECT_EQ(player.Saved("AddProp"), 2);
    EXPECT_FALSE(player.CanTap("AddTube"));
    player.SolveLevel();
    EXPECT_THAT(player.Host().Records(), Contains(HasSubstr(R"("add_use":1,)")));
}

TEST(Props, UndoIsRefilledByAtMostTwoWatchedVideosOnAnEarlyLevel) {
    Player player(At(3, {{"BackProp", 1}}));
    // Makes a move and takes it back until the props are used up; each undo has to cost one or the
    // loop would not end.
    const auto undoAll = [&player] {
        while (player.Saved("BackProp") > 0)
            player.MoveBalls(0, Count(Tubes().TubeList) - 1).WaitForRest().Tap("Undo");
    };
    // With no move made yet, the undo is refused and costs nothing.
    player.OpenLevel().Tap("Undo").WaitFor("There is no move to undo");
    EXPECT_EQ(player.Saved("BackProp"), 1);
    undoAll();

    player.Host().Video = VideoAnswer::Skipped;
    // A skipped video is shown but gives no props.
    EXPECT_EQ(player.Tap("Undo").Wait(1).Saved("BackProp"), 0);
    player.Host().Video = VideoAnswer::Twice;
    for (int video = 0; video < 2; ++video) {
        // The host answers twice for one video, yet the refill is 5 and not 10.
        EXPECT_EQ(player.Tap("Undo").Wait(1).Saved("BackProp"), 5);
        undoAll();
    }
    player.Tap("Undo").WaitFor("No video right now. Try again soon!");
    // The skipped video and the two that paid; the last tap on Undo shows none.
    EXPECT_EQ(player.Host().Videos(), 3);
    EXPECT_EQ(std::ranges::count(player.Host().Events(), "show/showposition/Undo"), 3);
    EXPECT_EQ(std::ranges::count(player.Host().Events(), "success/successposition/Undo"), 2);
    EXPECT_EQ(std::ranges::count(player.Host().Events(), "Ads_VideoAll/VideoAll/Success"), 2);
}

TEST(Props, AVideoThatAnswersAfterTheWinLeavesItsPropForLater) {
    Player player(At(3, {{"AddProp", 0}}));
    player.Host().Video = VideoAnswer::Late;
    // Without props the tap asks for a video, whose answer stays out while the game waits in its
    // dialog state.
    player.OpenLevel().Tap("AddTube").Wait(1.5f);
    EXPECT_EQ(Game().State, GameState::ShowDialog);
    // The answer comes after the winning move but before the hand-over. The prop is then saved
    // rather than used on the finished level.
    player.SolveLevel().Host().FinishVideo();
    WaitForHandOver(player);
    EXPECT_EQ(Game().State, GameState::GameFinish);
    EXPECT_EQ(player.Saved("AddProp"), 1);
}

TEST(Props, AnIdleHintIsCountedOnceALevelAndOnlyAfterAMove) {
    Player player(At(7));
    // Waiting alone counts nothing. After a move, 2.8 seconds are still too short, and the 8 that
    // follow add one hint, not several.
    EXPECT_EQ(player.OpenLevel().Wait(4).Saved("TipTime"), 0);
    EXPECT_EQ(player.MoveBalls(0, Count(Tubes().TubeList) - 1).Wait(2.8f).Saved("TipTime"), 0);
    EXPECT_EQ(player.Wait(8).Saved("TipTime"), 1);
}

TEST(Tutorial, TheFirstLevelTakesOnlyTheTapsThatTheFingerShows) {
    Player player;
    player.WaitFor("Tap a tube to pick up its top ball");
    EXPECT_FALSE(player.Sees("Undo") || player.Sees("Replay"));
    for (const int tube : {0, 1}) {
        EXPECT_EQ(Screens().FingerAnima->TargetTran(), Tubes().GetTubeTransform(tube));
        // Taps the tube that the finger does not point at. The selection stays at tube - 1: none
        // at first, then tube 0, which a wrong tap must not put back.
        Poke(player, 1 - tube);
        EXPECT_EQ(Selected(), tube - 1);
        player.TapTube(tube);
    }
    EXPECT_EQ(player.Saved("Stage"), 2);
    EXPECT_FALSE(player.Sees("Tip") || player.Sees("Finger"));
}

TEST(Tutorial, TheFirstDailyLevelIsGuidedAndCountsForItsDay) {
    // Unlike At, this save does not mark the challenge tutorial as finished, so the guide appears.
    Player player(Save{{"Stage", 15}});
    const Action today = [] { Game().CreateDailyGame(DateTime{2024, 6, 10}); };
    player.OpenLevel(today);
    Poke(player, 0);
    EXPECT_EQ(Selected(), -1);
    // The finger is hidden while the quit panel is open and returns to the same task once it is
    // closed.
    EXPECT_FALSE(player.Tap("Leave").Sees("Finger"));
    player.Tap("QuitPanel/Close").Wait(1);
    EXPECT_EQ(Screens().FingerAnima->TargetTran(), Tubes().GetTubeTransform(3));
    player.SolveLevel();
    EXPECT_TRUE(Game().FinishNewDailyLevel);

    // Playing the same day's level again after a restart loads it without counting it as a new
    // one.
    player.Restart().OpenLevel(today).SolveLevel();
    EXPECT_EQ(Game().CurLevelData->LevelID, 45);
    EXPECT_FALSE(Game().FinishNewDailyLevel);
    EXPECT_THAT(player.Host().Records(), IsEmpty());
}

}  // namespace
}  // namespace quintrel
