/*
 * Turns a text id and arguments into a label's text, and shrinks the font while glyphs are
 * missing. Localize fetches the row and fills it, Refresh passes the result to SetText, and a
 * language change runs the same path again with the stored Key and CurParams. The reversal flag is
 * application state that all labels share.
 */
#include "UI/Base/CustomText.h"

#include <fmt/args.h>

#include "Data/DataManager.h"
#include "Engine/Core/Utf8.h"
#include "Tools/GameTool.h"
#include "UI/Base/BoldTextEffect.h"
#include "UI/Base/FontSize.h"
#include "UI/Framework/FontManager.h"

namespace quintrel {
namespace {

struct TextDirection {
    bool Reversed = false;
};

}  // namespace

std::optional<std::string> FormatText(std::string_view format, const TextArguments& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // The store keeps views without copying them; `arguments` outlives it. As every argument is
    // text, a number format such as "{0:d}" yields nothing.
    for (const TextArgument& argument : arguments) store.push_back(std::string_view(argument.Text));
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

bool& CustomText::NeedReverse() {
    return App().State<TextDirection>().Reversed;
}

// Reversing also restores the placeholders: a stored "}0{ olleH" becomes "Hello {0}", which can
// then be filled.
std::optional<std::string> CustomText::Localize(int id, const TextArguments& arguments) {
    const LocalizationData* row = DataManager::GetLocalizationData(id);
    if (!row) {
        LogWarning("Load LocalizationData Failed, Key = {}", id);
        return std::nullopt;
    }
    // Reversed before it is filled, so that numbers and names keep their order.
    return FormatText(NeedReverse() ? GameTool::GetReverseString(row->GetText()) : row->GetText(), arguments);
}

void CustomText::SetText(int id, TextArguments arguments) {
    Key = id;
    CurParams = std::move(arguments);
    Refresh();
}

// Key stays as it is, so with a positive Key the next language change puts the table's text back.
void CustomText::SetText(const std::string& text) {
    if (auto* bold = Bold ? GetNode().Get<BoldTextEffect>() : nullptr) {
        bold->SetText("<b>" + text + "</b>");
    } else {
        CurText().Text = text;
    }
}

void CustomText::OnLanguageChanged() {
    if (Key > 0) Refresh();
}

void CustomText::Refresh() {
    if (const auto text = Localize(Key, CurParams)) SetText(*text);
}

void CustomText::OnStart() {
    mCurData = GetNode().Get<FontSize>();
    FontManager::Instance()->OnLanguageChanged.Add(*this, [this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void CustomText::OnUpdate() {
    if (!mCurData) return;
    Label& label = CurText();
    if (label.BestFit || label.FontSize <= 1) return;
    label.GetMesh();  // Brings the count up to date with a text that was set this frame.
    // Spaces are left out of the count of glyphs to expect: "Level 12" needs 7, so with 5 drawn
    // the font loses one step this frame.
    const auto characters = utf8::Length(label.Text) - std::ranges::count(label.Text, ' ');
    if (mCurData->ShowCharCount < static_cast<float>(characters)) label.FontSize -= 1;
}

}  // namespace quintrel
