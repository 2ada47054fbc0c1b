/*
 * Furnishes a row of the standings, both as a cell of the list and as the floating copy on the
 * result screen. BuildRow does the whole of the common work: it adds the component, then has each
 * helper hang its parts from the row's face and store them in the row's fields. BuildFloatingRow
 * runs the same builder and then adds a glow, a finger and effects, so a change to the common look
 * shows in both places.
 */
#include "Scenes/League/StandingsRow.h"

#include "Engine/Ui/Layout.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/League/LeagueKit.h"

namespace quintrel::league {
namespace {

constexpr Vec2 kRowSize{930, 132};
/// The middle of the row's face, above its lip.
constexpr float kMiddle = 4;
// The text column runs from -200 to 200 across the face. Name and prizes are placed by its centre,
// -200 + 400 / 2 = 0.
constexpr float kTextLeft = -200, kTextWidth = 400;
constexpr Color kBrown = Color::Hex(0x8A5A22);

void AddRank(NormalGoldLeagueItem& row, Node& face) {
    constexpr Vec2 kPlace{-398, kMiddle};
    constexpr Color kPlainRank = Color::Hex(0x8577B5);
    row.RankImg = kit::Pictures(face, Family("ui_medal", 1, row.kPodium), kPlace + Vec2{0, 3}, {90, 117});
    row.RankLabel = kit::Caption(face, {}, kit::kOnSheet.Sized(50), kPlace + Vec2{0, 3}, {96, 80});
    // The order counts: entries 0 to 2 have colours of their own, 3 to 5 share the plain one, and
    // 6 is green.
    row.RankLabelColorList = {Color::Hex(0x9A4E0A), Color::Hex(0x4C5785), Color::Hex(0x6E3218), kPlainRank,
                              kPlainRank,           kPlainRank,           Color::Hex(0x1F6E22)};
}

/// A small picture with its amount.
Node& AddPrize(Node& prizes, std::string name, Label*& amount) {
    // The label goes out through the reference while the node is returned, so one call fills two
    // fields of the row.
    Node& prize = prizes.AddChild(std::move(name), kit::kCentre, {150, 46});
    amount = Line(prize, TextStyle{34, kBrown}, {32, 0}, {86, 46});
    return prize;
}

void AddPrizes(NormalGoldLeagueItem& row, Node& face) {
    constexpr Vec2 kIconPlace{-48, 0};
    Node& prizes = face.AddChild("Prizes", {kTextLeft + kTextWidth / 2, kMiddle - 27}, {kTextWidth, 46});
    prizes.Add<LinearLayout>(LinearLayout::Direction::Row).Alignment = Anchor::Left;
    row.CoinRewardObject = &AddPrize(prizes, "Coins", row.CoinRewardLabel);
    // A single coin would pass for a gold ball.
    kit::Picture(*row.CoinRewardObject, "coin_pile", kIconPlace, {61, 48});
    row.PropRewardObject = &AddPrize(prizes, "Props", row.PropRewardLabel);
    row.PropImg = kit::Pictures(*row.PropRewardObject, PropPictures(), kIconPlace, {52, 52});
}

void AddScore(NormalGoldLeagueItem& row, Node& face) {
    Node& pill = kit::Shape(face, "pill", kit::kInk, {345, kMiddle}, {190, 72})->GetNode();
    row.ScoreLabel = kit::Caption(pill, {}, TextStyle{48}, {22, 0}, {118, 68});
    // Keeps a long score on one line, since the box is just 118 wide.
    row.ScoreLabel->Wrap = false;
    row.GoldBallTran = &GoldBall(pill, {-80, 0}, 88)->GetNode();
}

Skeleton* AddShine(Node& face) {
    // The light is 130 wide, so with its middle at 400 its edge lies at 400 + 65 = 465, exactly
    // the end of the 930 wide row. It crosses in 0.9 seconds and is transparent for the remaining
    // 1.7 of each round, which also hides its jump back to the start.
    constexpr float kReach = 400, kSweepTime = 0.9f, kRoundTime = 2.6f;
    auto& shine = face.AddChild("Shine", {0, kMiddle}).Add<Skeleton>();
    Node& bone = shine.AddBone("Sweep");
    Node& light = shine.AddSlot("Light", bone, kit::Art("shine")).GetNode().SetSize({130, 118});
    shine.AddAnimation("animation",
                       Clip()
                           .Key(bone, Property::X, {{0, -kReach}, {kSweepTime, kReach}})
                           .Key(light, Property::Alpha, {{0, 0}, {0.2f, 1}, {0.7f, 1}, {kSweepTime, 0}})
                           .Lasting(kRoundTime));
    return &shine;
}

Skeleton* AddFinger(Node& parent) {
    constexpr float kAway = -130, kTime = 0.25f;
    auto& finger = parent.AddChild("Finger", {215, -112}).Add<Skeleton>();
    Node& bone = finger.AddBone("Hand");
    Node& hand = finger.AddSlot("Picture", bone, kit::Art("finger")).GetNode().SetScale(0.8f);
    // The arguments are how visible the hand is at the start and the end. At 0 it lies 130 below
    // its place and is transparent, at 1 it is in place and opaque. So move(0, 1) brings it up
    // from -130 to 0, and move(1, 0) takes it back.
    const auto move = [&](float from, float to) {
        return Clip()
            .Key(bone, Property::Y, {{0, kAway * (1 - from)}, {kTime, kAway * (1 - to)}})
            .Key(hand, Property::Alpha, {{0, from}, {kTime, to}});
    };
    finger.AddAnimation("in", move(0, 1));
    finger.AddAnimation("out", move(1, 0));
    return &finger;
}

}  // namespace

void BuildRow(Node& cell) {
    auto& row = cell.Add<NormalGoldLeagueItem>();
    row.CurGroup = Part(cell, "Body", kit::kCentre);
    // Overshoots slightly before it settles: at 0.6 of the time the value is 1.012, which on a way
    // of 1000 units is 12 too far.
    row.MoveCurve = Curve::Smooth({{0, 0}, {0.05f, 0.2f}, {0.3f, 0.85f}, {0.6f, 1.012f}, {1, 1}});
    Node& face = row.CurRect();
    row.ItemBgImg =
        kit::Pictures(face, Family("ui_row", 0, GoldLeagueItemData::kPlayer), kit::kCentre, kRowSize);
    // Added straight after the background, so the light passes beneath the medal, the portrait and
    // the texts.
    row.SaoGuang = AddShine(face);
    AddRank(row, face);
    row.ProfileImg = kit::Picture(face, Art("ui_portrait_1"), {-278, kMiddle}, {112, 112});
    row.NameLabel =
        Line(face, kit::kOnSheet.Sized(46), {kTextLeft + kTextWidth / 2, kMiddle + 24}, {kTextWidth, 64});
    AddPrizes(row, face);
    AddScore(row, face);
    row.RobotIDLabel = Line(face, TextStyle{30, kBrown}, {170, kMiddle - 34}, {150, 40});
}

NormalGoldLeagueItem* BuildFloatingRow(Node& parent) {
    auto& row = Instantiate<NormalGoldLeagueItem>({"FloatingRow", BuildRow}, parent);
    row.IsUpdateObjectName = false;
    // The face is already furnished at this point, so the glow has to be moved to the front of the
    // siblings to lie behind it. At 1150 wide it shows 110 beyond each end of the row.
    Node& face = row.CurRect();
    kit::Shape(face, "glow", kit::kNight.WithAlpha(0.55f), {0, -16}, {1150, 250})
        ->GetNode()
        .SetAsFirstSibling();
    // Needs GoldBallTran, which AddScore has set while the row was being instantiated.
    row.GoldBallFx = kit::Effect(*row.GoldBallTran, "Collect", kit::Burst(kit::kGold, 130));

    // These two outlast the row, which is hidden as soon as it has been set down.
    row.FingerUp = AddFinger(row.GetNode());
    ParticleSettings sparks = kit::Sparks(kit::kGold, 36, 130);
    sparks.Box = {kRowSize.x, kRowSize.y / 2};
    row.RankBgFx = kit::Effect(row.GetNode(), "Arrive", {sparks});
    return &row;
}

}  // namespace quintrel::league
