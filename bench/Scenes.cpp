#include "Scenes.h"

#include "Data/UserData.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Resources.h"
#include "GameFlow/GameManager.h"
#include "Support/LeaguePlayer.h"
#include "Support/PlayerRooms.h"

namespace quintrel {
namespace {

constexpr int kFrames = 600;
/// Past the level-end screen and the league's result, as a player who reads them.
constexpr float kEndTime = 8;
/// The checkpoints are taken on one board, so that the size of the level played last does not count.
constexpr int kCheckpointLevel = 1000;
/// Pixels of the default window that each drag through the shop's list takes.
constexpr float kShopDrag = 220;

void BareWindow(Meter& meter) {
    Resources resources(QUINTREL_PACKED_ASSETS);
    const Sprite picture = resources.LoadSprite("Texture/theme_night");
    const Rect screen{Vec2{0}, meter.Size()};
    const Quad quad = MakeQuad(screen, picture->Uv);
    DrawList frame;
    frame.Reset(meter.Size());
    frame.Add(picture->Page, {&quad, 1}, {.Clip = screen});

    meter.Present(frame);
    meter.Measure([&] {
        for (int i = 0; i < kFrames; ++i) meter.Present(frame);
    });
}

/// From the second frame until the first level takes a tap, so the loading itself is in the figures.
void Loading(Meter& meter) {
    Player player({}, meter.Shows({.WaitForStart = false}));
    meter.MeasurePlayable([&] {
        meter.Open([&] {
            meter.Measure([&] { player.WaitForStart(); });
            player.WaitUntilPlayable();
        });
    });
}

/// A level with the most tubes there are, and no first-time dialog over it.
Save FullBoard() {
    return {{"Stage", 1000}, {"ShowChampionshipStart", 1}, {"ChallengeTutorialFinish", 1}};
}

void StillBoard(Meter& meter) {
    Player player(FullBoard(), meter.Shows());
    meter.Open([&] { player.OpenLevel().WaitForRest(); });
    meter.Measure([&] { player.Frames(kFrames); });
}

void BoardInPlay(Meter& meter) {
    Player player(FullBoard(), meter.Shows());
    meter.Open([&] { player.OpenLevel(); });
    const auto moves = Player::Solution();
    meter.Measure([&] {
        for (const Move move : moves) player.MoveBalls(move.From, move.To);
    });
}

/// Its opening is that of the level and then of the screen at its end.
void LevelEnd(Meter& meter) {
    Player player(Save{{"Stage", 3}}, meter.Shows());
    meter.Open([&] {
        player.OpenLevel().SolveLevel();
        meter.Measure([&] { player.Wait(5); });
    });
}

void ShopScrolling(Meter& meter) {
    const Vec2 middle = Vec2(meter.Size()) / 2.0f;
    // The same way across the list at every size.
    const float drag = kShopDrag * static_cast<float>(meter.Size().y) / Meter::kDefaultSize.y;
    Player player(Save{{"Stage", 60}}, meter.Shows());
    meter.Open([&] { player.Tap("Skins").Wait(1); });
    meter.Measure([&] {
        player.Tap("BallsTab");
        for (const float way : {1, -1, 1, -1, 1, -1}) player.Drag(middle, {0, drag * way}, 60);
    });
}

void LeagueClimb(Meter& meter) {
    LeaguePlayer player({}, meter.Shows());
    // Arranging the standings starts the game again, which is no part of opening the level.
    player.Against({3});
    meter.Open([&] {
        player.OpenLevel();
        player.Win(4);
    });
    meter.Measure([&] { player.WaitForResult(); });
}

/// From the tap that furnishes it with one more piece.
void Room(Meter& meter) {
    Player player(SaveInRoom(1, 5), meter.Shows());
    meter.Open([&] { EnterRooms(player).Wait(2); });
    meter.Measure([&] { player.Tap("Lock 2/Open").Wait(6); });
}

int CountObjects(const Node& node) {
    int count = 1 + Count(node.Components());
    for (const auto& child : node.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"bare window", BareWindow},    {"loading", Loading},    {"still board", StillBoard},
        {"board in play", BoardInPlay}, {"level end", LevelEnd}, {"shop scrolling", ShopScrolling},
        {"league climb", LeagueClimb},  {"room", Room},
    };
}

void LongPlay(LongPlayFigures& figures) {
    // Drawn, the levels would take most of an hour; the pages that they draw are few, and loaded once.
    Player player;
    for (int checkpoint = 0; checkpoint < LongPlayFigures::kCheckpoints; ++checkpoint) {
        while (UserData::Stage() <= LongPlayFigures::kLevels.at(checkpoint)) {
            player.OpenLevel().SolveLevel().Wait(kEndTime);
        }
        player.OpenLevel([] { GameManager::Instance()->CreateNormalGame(kCheckpointLevel); }).WaitForRest();
        figures.Megabytes.at(checkpoint) = Meter::ResidentMegabytes();
        figures.Objects.at(checkpoint) = CountObjects(App().GetWorld().Root());
    }
}

}  // namespace quintrel
