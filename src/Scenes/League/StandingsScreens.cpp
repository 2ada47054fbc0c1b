/*
 * Builds the standings dialog and the result screen around one shared frame. AddStandings works on
 * the common base of both: it lays the shade, the frame, the sheet, the list with its data bank
 * and the header, and answers the frame so that the caller can attach its own parts. The dialog
 * adds a close button, while the result screen adds a continue button, the floating row and the
 * curves of its animation.
 */
#include "Scenes/League/StandingsScreens.h"

#include "Championship/LeagueTables.h"
#include "Scenes/Kit/List.h"
#include "Scenes/League/LeagueKit.h"
#include "Scenes/League/StandingsRow.h"

namespace quintrel::league {
namespace {

constexpr float kFrameWidth = 1030;
/// Over the frame, for the trophy.
constexpr float kHeadRoom = 270;

/// Rays that turn behind the trophy, with a glint for every step of the league.
Skeleton* AddTrophyShine(Node& parent, Vec2 position) {
    constexpr float kRoundTime = 12, kGlintTime = 1.5f;
    // One place for each step from 0 to the last weekly league. More places than that do not
    // compile, and a place left out falls back to a default Vec2.
    constexpr std::array<Vec2, kLastWeeklyLeague + 1> kGlints{
        {{-178, 70}, {186, 30}, {150, 116}, {-205, -30}, {230, -52}, {-128, 126}, {262, 70}, {-268, 44}}};
    auto& shine = parent.AddChild("TrophyShine", position).Add<Skeleton>();
    // Answers the bone and not the light, because the callers key rotation and scale on the bone,
    // while tint and size belong to the picture in the slot.
    const auto addLight = [&](std::string name, Vec2 place, float size, float alpha) -> Node& {
        Node& bone = shine.AddBone(name + " bone", place);
        Image& light = shine.AddSlot(name, bone, kit::Art(name));
        light.Tint = kit::kGold.WithAlpha(alpha);
        light.GetNode().SetSize(Vec2{size});
        return bone;
    };
    addLight("glow", kit::kCentre, 620, 0.6f);
    Clip clip;
    // Half a turn in 12 seconds. Played in a loop, it joins smoothly as long as the picture of the
    // rays looks the same upside down.
    clip.Track(addLight("rays", kit::kCentre, 640, 0.5f), Property::Rotation,
               Curve::Linear({{0, 0}, {kRoundTime, -180}}));
    for (int index = 0; index < Count(kGlints); ++index) {
        std::vector<Vec2> keys;
        // A key every 0.75 seconds, 17 in all from 0 to 12. Neighbouring glints start in opposite
        // phase: index 0 begins at full size, index 1 at 0.2. Step 16 is even like step 0, so each
        // glint ends at the size it began with and the loop has no jump.
        for (int step = 0; static_cast<float>(step) * kGlintTime / 2 <= kRoundTime; ++step) {
            keys.emplace_back(static_cast<float>(step) * kGlintTime / 2, (step + index) % 2 == 0 ? 1 : 0.2f);
        }
        // The scale of zero at rest hides a glint in the animations that hold no keys for it.
        clip.Key(addLight("fx_spark", kGlints[index], 56, 1).SetScale(0), Property::Scale, keys);
        // The clip is not reset between rounds, so each animation contains the glints before it
        // too: the one for index 3 moves glints 0 to 3. Index 0 has no animation of its own.
        if (index > 0) shine.AddAnimation(LeagueHeader::ShineAnimation(index), clip);
    }
    return &shine;
}

void AddTrophyRow(LeagueHeader& header, Node& title) {
    // Starts with no height, right under the collapsed title. Together with the mask this hides
    // the trophies until the window is given some height. The pivot at the top makes it grow
    // downwards, while the row inside has its full height from the start.
    Node& window =
        title.AddChild("Leagues", {0, -LeagueHeader::TitleRectHeightArray[0]}, {kFrameWidth - 60, 0});
    header.TrophyMaskRect = &window.SetAnchor(Anchor::Top).SetPivot(Anchor::Top);
    header.TrophyMask = &window.Add<Mask>();
    Node& row = kit::Shape(window, "panel", kit::kInk, kit::kCentre,
                           {kFrameWidth - 60, LeagueHeader::MaskRectHeightArray[1]})
                    ->GetNode();
    row.SetAnchor(Anchor::Top).SetPivot(Anchor::Top).Add<LinearLayout>(LinearLayout::Direction::Row, 24.0f);
    for (const Sprite& trophy : Family("ui_trophy", 1, kLastWeeklyLeague)) {
        // The object list is still empty in the first round, so an arrow goes before each trophy
        // except the first. Three trophies would get two arrows, arrow 0 standing between trophies
        // 0 and 1.
        if (!header.ThophyObjectList.empty()) {
            header.ArrowList.push_back(
                &kit::Shape(row, "icon_next", kit::kLilac, kit::kCentre, {56, 56})->GetNode());
        }
        header.ThophyImgList.push_back(
            kit::Picture(*header.ThophyObjectList.emplace_back(&row.AddChild("League")), trophy));
    }
}

void AddHeader(StandingsView& view, Node& frame) {
    constexpr Vec2 kTrophyPlace{0, 112};
    Node& title =
        frame.AddChild("Header", kit::kCentre, {kFrameWidth, LeagueHeader::TitleRectHeightArray[0]});
    auto& header = title.SetAnchor(Anchor::Top).SetPivot(Anchor::Top).Add<LeagueHeader>();
    view.Header = &header;
    header.TitleRect = &title;
    Node& top = title.AddChild("Top").SetAnchor(Anchor::Top);
    header.CurThophyImg = kit::Picture(top, Art("ui_trophy_2"), kTrophyPlace);
    header.TitleLabel = kit::Words(top, 0, kit::kTitle.Sized(68), {0, -74}, {700, 96});

    Node& timer = kit::Shape(top, "pill", kit::kNight.WithAlpha(0.6f), {0, -156}, {340, 62})->GetNode();
    kit::Shape(timer, "icon_clock", kit::kGold, {-132, 0}, {46, 46});
    header.TimeLabel = kit::Words(timer, 0, TextStyle{38, kit::kGold}, {18, 0}, {250, 58});

    view.TipBtn = HelpButton(top, {-420, -100});
    view.ExpandBtn = kit::IconButton(top, "Expand", Face::Plum, "icon_next", {420, -100});
    view.ExpandBtn->GetNode().SetActive(false);
    AddTrophyRow(header, title);

    // Behind the frame.
    header.ThophySaoGuang = AddTrophyShine(*frame.Parent(), kTrophyPlace);
    // The rays hang from the frame's parent and not from the header, since a child of the frame
    // could not be drawn behind it. Anchored to the top of that area, they still share the
    // trophy's centre, as the frame fills the area.
    header.ThophySaoGuang->GetNode().SetAnchor(Anchor::Top).SetAsFirstSibling();
}

/// Builds the framed list down to `bottom` above the screen's lower edge, and answers the frame.
Node& AddStandings(StandingsView& view, float bottom) {
    constexpr Vec2 kCellSize = UIGoldLeagueFinishPanel::kCellSize;
    // Darker than most, since the trophy stands right over the level's name.
    kit::Shade(view.GetNode(), kit::kShade.WithAlpha(0.95f));
    Node& area = kit::SafeArea(view.GetNode()).AddChild("RankRoot").SetAnchors(Anchor::Bottom, Anchor::Top);
    // The width is fixed at 1030, while the height follows the screen: `bottom` is left free below
    // and 270 above.
    area.SetOffsets({-kFrameWidth / 2, bottom}, {kFrameWidth / 2, -kHeadRoom});
    Node& frame = kit::Picture(area, "dialog_frame")->GetNode().Stretch();
    Node& sheet = kit::Picture(frame, "dialog_sheet")->GetNode();
    sheet.Stretch({30, LeagueHeader::TitleRectHeightArray[0], 30, 42});

    view.ScrollDataBank = &view.GetNode().Add<GoldLeagueBank>();
    view.ScrollGroup = &kit::Fill(sheet, "Window", {0, 16, 0, 16}).Add<CanvasGroup>();
    view.ScrollRect =
        &kit::List(view.ScrollGroup->GetNode(), *view.ScrollDataBank, {"Row", BuildRow}, kCellSize);
    // The list adds the spacing to the cell's height, so this makes the step from one row to the
    // next exactly kRowPitch.
    view.ScrollRect->Spacing.y = GoldLeagueItemBase::kRowPitch - kCellSize.y;
    // Comes after the sheet, so the header is drawn over the list when it grows.
    AddHeader(view, frame);
    return frame;
}

}  // namespace

UIGoldLeagueDialog* BuildStandingsDialog(Node& canvas) {
    auto& dialog = kit::Screen<UIGoldLeagueDialog>(canvas, "GoldLeagueDialog", Layer::Dialog);
    dialog.Atlases = {league::kAtlas};
    dialog.CloseBtn = kit::CloseButton(AddStandings(dialog, 154), {-46, -30});
    dialog.CloseBtn->GetNode().SetAnchor(Anchor::TopRight);
    return &dialog;
}

UIGoldLeagueFinishPanel* BuildResultScreen(Node& canvas) {
    auto& panel = kit::Screen<UIGoldLeagueFinishPanel>(canvas, "GoldLeagueFinishPanel", Layer::LevelEnd);
    panel.Atlases = {league::kAtlas};
    Node& frame = AddStandings(panel, 420);
    // The panel itself answers the sizes of the rows here, which the dialog leaves to the fixed
    // cell size.
    panel.ScrollRect->Sizes = &panel;
    // The button's middle is 300 above the lower edge and the frame begins at 420, so 120 lie
    // between them where the safe area has no inset below.
    panel.ContinueBtn = kit::Button(panel.GetNode(), "Continue", Face::Green, Text::LeagueContinue, {0, 300});
    panel.ContinueBtnGroup = &panel.ContinueBtn->GetNode().SetAnchor(Anchor::Bottom).Add<CanvasGroup>();
    // A child of the frame and not of the list, so it does not scroll with the rows and is drawn
    // over them.
    panel.SelfGoldLeagueItem = BuildFloatingRow(frame);
    // The ball gives under the hit, rebounds beyond its size, and settles.
    panel.GoldBallCollectCurve = Curve::Smooth({{0, 0}, {0.25f, 1}, {0.65f, -3}, {1, 0}});
    panel.RankMoveUpCurve = Easing::InOutCubic;
    return &panel;
}

}  // namespace quintrel::league
