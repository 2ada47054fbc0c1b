/*
 * Keeps the committed text apart from the input method's composition and joins the two at the
 * caret only for the label. The caret is an index in code points into the committed text, and
 * edits end in MoveCaret, which clamps it, restarts the blinking and refreshes the label. Activate
 * takes the keyboard focus and Deactivate gives it up, but editing ends, and OnEndEdit is raised,
 * in OnKeyboardFocusLost.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"

namespace quintrel {
namespace {

constexpr float kMarkThickness = 4;
constexpr float kBlinkPeriod = 1;

// Besides the control codes, the Unicode line and paragraph separators are kept out of the
// one-line text.
bool IsControl(char32_t codePoint) {
    return codePoint < U' ' || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

Node& AddMark(const Label& label, std::string name) {
    Node& mark = label.GetNode().AddChild(std::move(name));
    mark.Add<ColorFill>(label.Tint);
    return mark.SetActive(false);
}

void PlaceMark(Node& mark, const Rect& line) {
    mark.SetSize(glm::max(line.Size(), kMarkThickness)).SetLocalPosition(line.Centre());
}

}  // namespace

void TextInput::OnCreate() {
    // Typed tags must show as they are, so that the label's caret indices count the same code
    // points as the text.
    TextLabel->RichText = false;
    TextLabel->Wrap = false;
    mCaretMark = &AddMark(*TextLabel, "Caret");
    mUnderline = &AddMark(*TextLabel, "Composition");
    Show();
}

void TextInput::SetText(std::string text) {
    mText = std::move(text);
    mComposition.clear();
    MoveCaret(utf8::Length(mText));
}

void TextInput::Activate() {
    // Leaving early while editing also keeps mTextBeforeEditing as it was when editing began.
    if (mEditing || !IsActiveAndEnabled()) return;
    App().GetInput().SetKeyboardFocus(this);
    mEditing = true;
    mTextBeforeEditing = mText;
    MoveCaret(utf8::Length(mText));
}

void TextInput::Deactivate() {
    if (mEditing) App().GetInput().SetKeyboardFocus(nullptr);
}

void TextInput::OnDisable() {
    // No handler may be called while the application is being taken apart.
    if (!App().IsQuitting()) Deactivate();
}

void TextInput::OnKeyboardFocusLost() {
    mEditing = false;
    mComposition.clear();
    Show();
    // A copy, because a handler may well set the text.
    OnEndEdit.Raise(std::string(mText));
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(GetNode())) return;
    Activate();
    const auto point = event.LocalTo(TextLabel->GetNode());
    // During a composition the label holds more than mText, so its indices would not fit the
    // caret.
    if (!point || !mComposition.empty()) return;
    const auto distance = [&](int index) { return std::abs(TextLabel->CaretAt(index).Min.x - point->x); };
    int nearest = 0;
    for (int index = utf8::Length(mText); index > 0; --index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    MoveCaret(nearest);
}

void TextInput::OnText(std::string_view text) {
    std::u32string typed = utf8::Decode(text);
    std::erase_if(typed, IsControl);
    // With a limit of 10 and 8 code points present, 5 typed ones are cut to 2; a text already over
    // the limit takes none.
    if (CharacterLimit > 0) typed.resize(std::clamp(CharacterLimit - utf8::Length(mText), 0, Count(typed)));
    mText = utf8::Prefix(mText, mCaret) + utf8::Encode(typed) + utf8::After(mText, mCaret);
    mComposition.clear();
    MoveCaret(mCaret + Count(typed));
}

void TextInput::OnComposition(std::string_view text) {
    mComposition = text;
    MoveCaret(mCaret);
}

void TextInput::OnKey(Key key) {
    // The keys are the input method's for as long as it is composing.
    if (!mComposition.empty()) return;
    switch (key) {
        case Key::Backspace: return Erase(mCaret - 1);
        case Key::Delete: return Erase(mCaret);
        case Key::Left: return MoveCaret(mCaret - 1);
        case Key::Right: return MoveCaret(mCaret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(utf8::Length(mText));
        // The old text goes back before the focus is given up, so OnEndEdit reports that one.
        case Key::Escape: SetText(mTextBeforeEditing); [[fallthrough]];
        case Key::Enter: return Deactivate();
    }
}

void TextInput::Erase(int index) {
    if (index < 0) return;
    mText = utf8::Prefix(mText, index) + utf8::After(mText, index + 1);
    MoveCaret(index);
}

void TextInput::MoveCaret(int index) {
    mCaret = std::clamp(index, 0, utf8::Length(mText));
    mBlinkTime = 0;
    Show();
}

void TextInput::Show() {
    if (TextLabel) TextLabel->Text = utf8::Prefix(mText, mCaret) + mComposition + utf8::After(mText, mCaret);
}

void TextInput::OnLateUpdate() {
    mCaretMark->SetActive(mEditing && mBlinkTime < kBlinkPeriod / 2);
    mUnderline->SetActive(!mComposition.empty());
    if (!mEditing) return;
    mBlinkTime = std::fmod(mBlinkTime + App().DeltaTime(), kBlinkPeriod);

    // The caret is drawn after the composition, although mCaret stays before it.
    const Rect caret = TextLabel->CaretAt(mCaret + utf8::Length(mComposition));
    const Rect composed = caret.Union(TextLabel->CaretAt(mCaret));
    PlaceMark(*mCaretMark, caret);
    // The underline has no height of its own; PlaceMark gives it kMarkThickness, centred on the
    // lower edge of the line.
    PlaceMark(*mUnderline, {composed.Min, {composed.Max.x, composed.Min.y}});
}

}  // namespace quintrel
