/*
 * Walks the game through its boards and takes named pictures of tutorials, plain, hidden and
 * special boards, keys, gold balls and skins. A test makes a Player from a save, opens a level and
 * chains taps, waits and shots. The short waits pick a moment within an animation, so changing one
 * changes the picture.
 */
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "Support/LevelFixture.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

/// A player whom no first-time dialog interrupts.
Save At(int stage) {
    return {{"Stage", stage}, {"ShowChampionshipStart", 1}, {"ChallengeTutorialFinish", 1}};
}

/// Plays the solution until the condition holds at a tap.
void PlayUntil(Player& player, const std::function<bool(const TubeManager&)>& condition) {
    // The condition is asked right after the move and before the board rests, so the caller gets
    // control while the animation still runs. If it never holds, the whole solution is played and
    // the function returns just the same.
    for (const Move move : Player::Solution()) {
        player.MoveBalls(move.From, move.To);
        if (condition(*TubeManager::Instance())) return;
        player.WaitForRest();
    }
}

TEST(Tour, Tutorials) {
    Player first;
    first.Wait(0.5f).Shot("tutorial-1-pick").TapTube(0).Wait(0.45f).Shot("tutorial-1-drop");
    first.TapTube(1).Wait(0.42f).Shot("tube-complete");
}

TEST(Tour, SecondTutorial) {
    Player(At(2)).OpenLevel().TapTube(0).Wait(0.5f).Shot("tutorial-2");
}

TEST(Tour, DailyTutorial) {
    Player player(Save{{"Stage", 15}});
    player.OpenLevel([&] { GameManager::Instance()->CreateDailyGame(player.WallClock().Today()); });
    player.Shot("tutorial-daily");
}

TEST(Tour, Boards) {
    Player player(At(4));
    GameManager& game = *GameManager::Instance();
    player.OpenLevel().TapTube(1).Wait(0.3f).Shot("board-plain");
    for (int use = 0; use < 2; ++use) player.Tap("AddTube").WaitForRest();
    player.Shot("board-extra-tube");
    player.OpenLevel([&] { game.CreateNormalGame(5); }).Shot("board-hidden");
    player.OpenLevel([&] { game.CreateSpecialGame(12); }).Shot("board-special");
}

TEST(Tour, KeysAndLocks) {
    Player player(At(30));
    player.OpenLevel([] { GameManager::Instance()->CreateDailyGame(DateTime{2026, 3, 28}); });
    player.Shot("board-keys-hidden");
    player.OpenLevel([] { GameManager::Instance()->CreateDailyGame(DateTime{2026, 3, 29}); });
    player.Shot("board-keys");
    // The dictionary holds an entry while a key is on its way, so this stops in mid-flight and the
    // later wait ends when it is empty again.
    PlayUntil(player, [](const TubeManager& board) { return !board.AnimaKeyLockDic.empty(); });
    player.Wait(1.4f).Shot("key-flight");
    player.WaitUntil([] { return TubeManager::Instance()->AnimaKeyLockDic.empty(); }, "the key");
    player.Wait(0.12f).Shot("lock-opens");
}

TEST(Tour, Gold) {
    Player player(At(37));
    player.OpenLevel().Shot("board-gold");
    PlayUntil(player, [](const TubeManager& board) { return board.LevelGoldCollect > 0; });
    player.Wait(0.8f).Shot("gold-collected").WaitForRest();

    // The only colour that lies deep is the gold one.
    GameManager::Instance()->CurLevelData = LevelOf("BTR TBR ..R ...");
    GameManager::OnGamePrepare().Raise();
    // The lone R of tube 2 goes to the empty tube 3, back and over again, and each move shows the
    // next stage of damage.
    player.MoveBalls(2, 3).Wait(0.3f).Shot("gold-cracks").MoveBalls(3, 2).Wait(0.3f).Shot("gold-splits");
    player.MoveBalls(2, 3).Wait(0.3f).Shot("gold-breaks");
}

/// Each picture has another tube, ball and theme, on a board with all fourteen colours.
TEST(Tour, Skins) {
    Player player(At(1000));
    player.OpenLevel().TapTube(2);
    const auto &tubes = DataManager::GetTubeSkinDataList(), &balls = DataManager::GetBallSkinDataList(),
               &themes = DataManager::GetThemeSkinDataList();
    // The longest list sets the number of pictures and shorter ones start over: with 3 tubes, 5
    // balls and 4 themes, the fifth pass takes tube 1, ball 4 and theme 0. An empty list would
    // make the remainder divide by zero.
    for (std::size_t i = 0; i < std::max({tubes.size(), balls.size(), themes.size()}); ++i) {
        UserData::TubeSkin.Set(tubes[i % tubes.size()]->ID);
        UserData::BallSkin.Set(balls[i % balls.size()]->ID);
        UserData::Theme.Set(themes[i % themes.size()]->ID);
        SkinManager::Instance()->UpdateTubeSkin();
        SkinManager::Instance()->UpdateBallSkin();
        SkinManager::Instance()->UpdateTheme();
        player.WaitForRest().Shot(fmt::format("skins-{:02}", i + 1));
    }
}

}  // namespace
}  // namespace quintrel
