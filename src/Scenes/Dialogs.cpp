/*
 * Builds three dialogs on the common kit frame and stores their buttons and rows in the panel
 * classes. Quit and permission have a fixed size and place their contents by offsets from the
 * middle of the body. The settings dialog instead stacks rows in a column, and FitFrameToRows
 * resizes its frame to match at each layout.
 */
#include "Scenes/Dialogs.h"

#include "Engine/Ui/Layout.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/League/LeagueKit.h"
#include "Scenes/League/Profile.h"

namespace quintrel {
namespace {

constexpr float kRowWidth = 720;

// Across the 720-wide row, the icon ends at -264, the label covers -240 to 126 and the switch 155
// to 345.
SettingToggle* AddSwitchRow(Node& column, std::string name, std::string_view icon, int textId) {
    Node& row = column.AddChild(name + "Row", kit::kCentre, {kRowWidth, kit::kMinTapSize});
    kit::Shape(row, icon, kit::kInk, {-300, 0}, {72, 72});
    kit::Words(row, textId, kit::kOnSheet.Sized(56), {-57, 0}, {366, 100})->CurText().Alignment =
        Anchor::Left;

    auto& toggle = row.Add<SettingToggle>();
    toggle.ToggleBtn = kit::TapArea(row, std::move(name), {250, 0}, {190, kit::kMinTapSize});
    Node& face = *toggle.ToggleBtn->Face;
    // The green track is a layer of its own that fades, so the one beneath is grey in both states.
    toggle.ToggleBg = kit::Pictures(face, {kit::Art("toggle_off"), kit::Art("toggle_off")});
    // The group's alpha fades the green track alone. The knob is added after it, as a separate
    // picture, so it stays opaque and can slide.
    toggle.SliderBgGroup = &kit::Picture(face, "toggle_on")->GetNode().Add<CanvasGroup>();
    toggle.SliderTran = &kit::Picture(face, "toggle_knob")->GetNode();
    return &toggle;
}

/// The frame grows and shrinks with the rows that are switched on.
class FitFrameToRows : public Component {
public:
    // Keeps references, so the rows and the sheet must live as long as this component.
    FitFrameToRows(LayoutGroup& rows, const Node& sheet) : mRows(rows), mSheet(sheet) {}

private:
    void OnLayout() override {
        // Rebuild first, or the size read next would be that of the previous set of rows.
        mRows.Rebuild();
        // SizeDelta is the sheet's height minus the frame's. With rows of 700 and a delta of -160,
        // the frame becomes 860 and the sheet exactly 700.
        GetNode().SetHeight(mRows.GetNode().Size().y - mSheet.SizeDelta().y);
    }

    LayoutGroup& mRows;
    const Node& mSheet;
};

}  // namespace

UISettingPanel* BuildSettingsDialog(Node& canvas) {
    auto& panel = kit::Screen<UISettingPanel>(canvas, "SettingPanel", Layer::Dialog);
    panel.Atlases = {league::kAtlas};
    const auto dialog = kit::Dialog(panel, {880, 960}, Text::SettingsTitle);
    Node& column = dialog.Body.AddChild("Rows");
    auto& rows = column.Add<LinearLayout>(LinearLayout::Direction::Column, 28);
    // Lets the column's height follow its rows, which FitFrameToRows measures. The 960 given to
    // the dialog is thus just a starting height.
    rows.FitContent = true;
    rows.Padding = {.Top = 44, .Bottom = 48};
    dialog.Frame.Add<FitFrameToRows>(rows, dialog.Body);

    panel.CloseBtn = dialog.Close;
    // The order of these calls is the order of the rows from top to bottom.
    panel.UserSetting = league::BuildProfileRow(column, kRowWidth);
    panel.SoundToggle = AddSwitchRow(column, "Sound", "icon_sound", Text::Sound);
    panel.VibrationToggle = AddSwitchRow(column, "Vibration", "icon_vibration", Text::Vibration);
    panel.HomeBtn =
        kit::Button(column, "Home", Face::Amber, Text::Home, kit::kCentre, kit::kButtonSize, "icon_home");
    return &panel;
}

UIQuitPanel* BuildQuitDialog(Node& canvas) {
    auto& panel = kit::Screen<UIQuitPanel>(canvas, "QuitPanel", Layer::Dialog);
    const auto dialog = kit::Dialog(panel, {880, 680}, Text::QuitTitle);
    kit::Words(dialog.Body, Text::QuitMessage, kit::kOnSheet, {0, 100}, {700, 200});
    panel.CloseBtn = dialog.Close;
    panel.QuitBtn = kit::Button(dialog.Body, "Quit", Face::Amber, Text::Quit, {0, -115});
    return &panel;
}

UIPermission* BuildPermissionDialog(Node& canvas) {
    auto& panel = kit::Screen<UIPermission>(canvas, "PermissionPanel", Layer::Popup);
    // This dialog is built on the panel's node, not on the panel as the other two are, and adds
    // its own shade. The shade comes first so that it lies beneath the frame.
    kit::Shade(panel.GetNode());
    const auto dialog = kit::Dialog(panel.GetNode(), {880, 820}, Text::PermissionTitle);
    // kit::Dialog makes a close button in any case. Switching it off leaves Allow as the one
    // button to press.
    dialog.Close->GetNode().SetActive(false);
    kit::Words(dialog.Body, Text::PermissionMessage, kit::kOnSheet.Sized(48), {0, 100}, {700, 340});
    panel.AllowBtn = kit::Button(dialog.Body, "Allow", Face::Green, Text::Allow, {0, -185});
    return &panel;
}

}  // namespace quintrel
