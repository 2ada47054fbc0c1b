/*
 * Builds the daily challenge screen and hands its parts to the behaviour components through their
 * public fields. BuildDailyChallenge makes the screen and its dialog, then fills the sheet from
 * top to bottom with a month row, a reward bar, a calendar and a play button. The calendar gets
 * its weekday headings directly, while its days come from a template that carries BuildDay.
 */
#include "Scenes/Home/Home.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"

namespace quintrel {
namespace {

// The pitch of the grid. A tile is smaller, which leaves gaps of 14 across and 12 down.
constexpr Vec2 kDaySize{122, 114};
constexpr Vec2 kTileSize{108, 102};
// The order is that of the columns, from the left.
constexpr std::array kWeekdays{Text::Sunday,   Text::Monday, Text::Tuesday, Text::Wednesday,
                               Text::Thursday, Text::Friday, Text::Saturday};

void BuildDay(Node& cell) {
    auto& day = cell.Add<DateSelector>();
    day.DayGroup = &cell.Add<CanvasGroup>();
    day.CurButton = kit::TapArea(cell, "Pick", kit::kCentre, kDaySize);
    Node& face = *day.CurButton->Face;
    kit::Shape(face, "panel", kit::kSand, kit::kCentre, kTileSize)->BorderScale = 0.7f;

    day.SelectGroup = kit::Group(face, "Selected");
    // Orange first, then cream over it: 122 by 116 under 106 by 100 leaves a rim 8 wide all round.
    kit::Shape(day.SelectGroup->GetNode(), "panel", Color::Hex(0xFF9A1F), kit::kCentre, kTileSize + 14.0f)
        ->BorderScale = 0.85f;
    kit::Shape(day.SelectGroup->GetNode(), "panel", Color::Hex(0xFFE9A8), kit::kCentre, kTileSize - 2.0f)
        ->BorderScale = 0.65f;

    // The cell sets its number a little low, and this parent lifts it back to the tile's middle.
    day.LabelText = kit::Caption(face.AddChild("Number", {0, 5}), {}, kit::kOnSheet, kit::kCentre, kTileSize);
    day.TextTran = &day.LabelText->GetNode();
    day.CompleteTran = &kit::Picture(face, "star_on", kit::kCentre, {92, 92})->GetNode();
    day.CompleteGroup = &day.CompleteTran->Add<CanvasGroup>();
    // Overshoots to 1.7 just past halfway, then settles at 1.
    day.AppearCurve = Curve::Smooth({{0, 0}, {0.55f, 1.7f}, {1, 1}});
    day.HuangQuanFx = kit::Effect(
        cell, "Burst",
        {kit::Flash("fx_ring", Color::Hex(0xFFB020), 300, 0.5f), kit::Sparks(kit::PartyColors(), 18, 170)});
    day.HuangQuanFx->Settings.Renderer.Look = Material::Normal;  // Added light would not show on cream.
    day.HuangQuanFx->GetNode().Add<Canvas>(static_cast<int>(Layer::Page) + 1);
}

CalendarSelector* AddCalendar(Node& sheet, float y) {
    Node& grid = sheet.AddChild("Calendar", {0, y});
    for (int column = 0; column < Count(kWeekdays); ++column) {
        // Column 3 is the middle one, so the seven headings run from -366 to 366.
        const Vec2 position = kDaySize * Vec2{column - 3, 3.3f};
        // As wide as a tile, so that long names (Arabic) keep the tiles' gap between them.
        kit::Words(grid, kWeekdays[column], kit::kOnSheet.Sized(36).Filled(Color::Hex(0x8A77B8)), position,
                   {kTileSize.x, 56});
    }
    auto& calendar = grid.Add<CalendarSelector>();
    calendar.DateTemplate = {"Day", BuildDay};
    calendar.UnusedRoot = &grid.AddChild("Unused");
    calendar.DateSize = kTileSize;
    // Tile and spacing add up to kDaySize again, the pitch that the headings use.
    calendar.Spacing = kDaySize - kTileSize;
    return &calendar;
}

MonthSelector* AddMonthRow(Node& sheet, float y) {
    Node& row = sheet.AddChild("Month", {0, y});
    auto& month = row.Add<MonthSelector>();
    month.MonthLabel = kit::Words(row, 0, kit::kOnSheet.Sized(62), kit::kCentre, {580, 100});
    // The arrows stand at the same 366 as the outermost weekday columns.
    month.PreBtn = kit::IconButton(row, "EarlierMonth", Face::Blue, "icon_back", {-366, 0}, {112, 112});
    month.PreGroup = &month.PreBtn->GetNode().Add<CanvasGroup>();
    month.NextBtn = kit::IconButton(row, "LaterMonth", Face::Blue, "icon_next", {366, 0}, {112, 112});
    month.NextGroup = &month.NextBtn->GetNode().Add<CanvasGroup>();
    return &month;
}

}  // namespace

UIDailyChallenge* BuildDailyChallenge(Node& canvas) {
    auto& panel = kit::Screen<UIDailyChallenge>(canvas, "DailyChallengePanel", Layer::Page);
    const auto dialog = kit::Dialog(panel, {980, 1640}, Text::DailyTitle);
    // The frame is placed and scaled as a whole, with room above it for the close button.
    Node& body =
        panel.MainGroup->GetNode().AddChild("Body", kit::kCentre, dialog.Frame.Size() + Vec2{0, 140});
    // This has to follow Dialog, which hands the view the parts that it animates. From here on the
    // frame moves with its new parent, and that parent is what the view gets as DialogTran.
    dialog.Frame.SetParent(body);
    panel.DialogTran = &body;

    panel.CloseBtn = dialog.Close;
    panel.MonthSelector = AddMonthRow(dialog.Body, 630);
    panel.RewardSlider = kit::MonthBar(dialog.Body, {0, 400});
    panel.CalendarSelector = AddCalendar(dialog.Body, -150);
    panel.PlayBtn = kit::Button(dialog.Body, "PlayDay", Face::Green, Text::DailyPlay, {0, -604});
    return &panel;
}

}  // namespace quintrel
