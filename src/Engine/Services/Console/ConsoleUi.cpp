/*
 * Draws a page's texts, fields and buttons through Dear ImGui and notes where each one landed.
 * Each goes through BeforeWidget, which places it and gives it an identity, and then AfterWidget,
 * which records it. The text that opens a row lends its words to the widgets after it.
 * DebugConsole empties the list before each pass, so a widget's index is also its place on the
 * page.
 */
#include "Engine/Services/Console/ConsoleUi.h"

#include <imgui.h>

#include "Engine/Services/Console/Gui.h"

namespace quintrel {
namespace {

constexpr float kBoxPadding = 10;
/// The controls after a row's text line up from here.
constexpr float kTextColumn = 400;
constexpr std::size_t kLongestField = 256;
constexpr std::string_view kBoldOpen = "<b>", kBoldClose = "</b>";

}  // namespace

void ConsoleUi::Box(const Action& content) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorScreenPos({corner.x + kBoxPadding, corner.y + kBoxPadding});
    ImGui::BeginGroup();
    content();
    ImGui::EndGroup();

    // The frame comes after the content, since its height is known only once the group has closed
    // and become the last item.
    const ImVec2 end{corner.x + width, ImGui::GetItemRectMax().y + kBoxPadding};
    ImGui::GetWindowDrawList()->AddRect(corner, end, ImGui::GetColorU32(ImGuiCol_Border), kBoxPadding, 0, 2);
    ImGui::SetCursorScreenPos({corner.x, end.y});
    ImGui::Spacing();
}

void ConsoleUi::Row(const Action& content) {
    mInRow = true;
    mRowStart = Count(mWidgets);
    content();
    mInRow = false;
    mRowName.clear();
}

void ConsoleUi::Text(std::string_view text) {
    const bool bold = text.starts_with(kBoldOpen) && text.ends_with(kBoldClose);
    if (bold) text = text.substr(kBoldOpen.size(), text.size() - kBoldOpen.size() - kBoldClose.size());
    // This is asked before the text is recorded, and the row is named after that, so the opening
    // text has an empty RowName itself.
    const bool opensRow = mInRow && Count(mWidgets) == mRowStart;

    BeforeWidget();
    if (mInRow) ImGui::AlignTextToFramePadding();
    ImGui::PushFont(ImGui::GetIO().Fonts->Fonts[bold ? Gui::kBoldFont : Gui::kPlainFont]);
    ImGui::TextUnformatted(std::string(text).c_str());
    ImGui::PopFont();
    AfterWidget(text);
    if (opensRow) mRowName = text;
}

void ConsoleUi::TextField(std::string& text) {
    std::string buffer = text;
    // The extra byte holds the closing zero. A text of 300 bytes gets a buffer of 301, so it is
    // not cut when shown.
    buffer.resize(std::max(text.size(), kLongestField) + 1);
    BeforeWidget();
    ImGui::SetNextItemWidth(kControlWidth);
    if (ImGui::InputText("", buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll)) {
        text = buffer.substr(0, buffer.find('\0'));
    }
    AfterWidget("Field");
}

bool ConsoleUi::Button(std::string_view text) {
    BeforeWidget();
    const bool clicked = ImGui::Button(std::string(text).c_str(), {kControlWidth, 0});
    AfterWidget(text);
    return clicked;
}

// Many widgets say the same, so each is known by its place on the page.
void ConsoleUi::BeforeWidget() {
    // In a row that began at widget 5, widget 6 has place 1 and moves out to the text column.
    const int place = Count(mWidgets) - mRowStart;
    if (mInRow && place > 0) ImGui::SameLine();
    if (place == 1 && !mRowName.empty()) ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), kTextColumn));
    ImGui::PushID(Count(mWidgets));
}

void ConsoleUi::AfterWidget(std::string_view name) {
    ImGui::PopID();
    Record(name);
}

void ConsoleUi::Record(std::string_view name) {
    // The widget is not in the list yet, so the count is the index it is about to get.
    if (mWanted == Count(mWidgets)) ImGui::SetScrollHereY();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const ImVec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    mWidgets.push_back(
        {std::string(name), mRowName, {centre.x, centre.y}, ImGui::IsRectVisible(centre, centre)});
}

}  // namespace quintrel
