/*
 * Builds the row that shows the player's portrait and name, and the dialog for choosing another
 * portrait. The row is laid out from the width it is given. The dialog creates no portrait buttons
 * itself: it hands BuildPortraitButton to the chooser as the recipe for one, along with the grid
 * node that is to hold them.
 */
#include "Scenes/League/Profile.h"

#include "Championship/ChampionshipData.h"
#include "Engine/Ui/Layout.h"
#include "Scenes/League/LeagueKit.h"

namespace quintrel::league {
namespace {

// Used for both the button's background and the grid's cells, so the two always match.
constexpr Vec2 kPortraitCell{196, 204};

void BuildPortraitButton(Node& node) {
    auto& item = node.Add<PortraitProfileItem>();
    item.CurButton = &node.Add<Button>();
    Node& face = kit::Fill(node, "Face");
    item.CurButton->Face = &face;
    item.ProfileBg = kit::Pictures(face, {Art("ui_row_1"), Art("ui_row_3")}, kit::kCentre, kPortraitCell);
    item.Profile = kit::Picture(face, Art("ui_portrait_1"), {0, 4}, {172, 172});
    // The tick has a group of its own, so it can be shown or hidden without touching the portrait.
    item.SelectGroup = &kit::Picture(face, "mark_yes", {68, -66}, {76, 76})->GetNode().Add<CanvasGroup>();
}

}  // namespace

UserSettingItem* BuildProfileRow(Node& parent, float width) {
    Node& row = kit::Shape(parent, "panel", kit::kSand, kit::kCentre, {width, 170})->GetNode();
    row.Name = "Profile";
    auto& item = row.Add<UserSettingItem>();
    // Places count from the row's middle. At a width of 840 the portrait spans -398 to -258, the
    // name field -242 to 282 and the edit button 286 to 398. The width must be well above 316, or
    // nothing is left for the name.
    item.ProfileBtn = kit::TapArea(row, "Portrait", {92 - width / 2, 0}, {140, 140});
    item.ProfileImg = kit::Picture(*item.ProfileBtn->Face, Art("ui_portrait_1"), kit::kCentre, {140, 140});

    const Vec2 fieldSize{width - 316, kit::kMinTapSize};
    Node& field = row.AddChild("Name", {20, 0}, fieldSize);
    item.PlayerNameLabel = &field.Add<TextInput>();
    item.PlayerNameLabel->TextLabel = Line(field, kit::kOnSheet.Sized(54), kit::kCentre, fieldSize);
    // Overrides the left alignment that Line sets.
    item.PlayerNameLabel->TextLabel->Alignment = Anchor::Centre;
    // Room for blanks around the longest name.
    item.PlayerNameLabel->CharacterLimit = ChampionshipData::kMaxNameLength + 3;
    item.EditBtn = kit::IconButton(row, "Edit", Face::Blue, "icon_edit", {width / 2 - 78, 0}, {112, 112});
    return &item;
}

UIPortraitDialog* BuildPortraitDialog(Node& canvas) {
    auto& chooser = kit::Screen<UIPortraitDialog>(canvas, "PortraitDialog", Layer::Popup);
    chooser.Atlases = {league::kAtlas};
    const auto dialog = kit::Dialog(chooser, {980, 1140}, Text::PortraitTitle);
    chooser.CloseBtn = dialog.Close;
    chooser.ProfileItem = {"Portrait", BuildPortraitButton};
    chooser.ProfileRoot = &dialog.Body.AddChild("Portraits", {0, 104});
    auto& grid = chooser.ProfileRoot->Add<GridLayout>();
    grid.CellSize = kPortraitCell;
    grid.Spacing = {20, 20};
    // Four cells and three gaps make 4 * 196 + 3 * 20 = 844, which fits the sheet's 920 in a
    // dialog 980 wide.
    grid.Columns = 4;
    grid.FitContent = true;
    chooser.SaveBtn = kit::Button(dialog.Body, "Save", Face::Green, Text::PortraitSave, {0, -345});
    return &chooser;
}

}  // namespace quintrel::league
