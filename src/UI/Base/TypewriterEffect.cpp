/*
 * Runs a routine that rewrites the label with one more visible character after each pause. The
 * hidden remainder sits in a transparent colour tag until StopAnima writes the plain text.
 */
#include "UI/Base/TypewriterEffect.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

void TypewriterEffect::PlayTextAnima(std::string text) {
    // Ends an earlier run, which would otherwise go on writing to the same label.
    StopAllRoutines();
    FullText = std::move(text);
    mPlayAnima = true;
    StartRoutine(Type());
}

void TypewriterEffect::StopAnima() {
    StopAllRoutines();
    mPlayAnima = false;
    GetNode().Get<Label>()->Text = FullText;
}

Routine TypewriterEffect::Type() {
    for (int visible = 0; visible < utf8::Length(FullText); ++visible) {
        Show(FullText, visible);
        co_await Seconds(LetterPause);
    }
    // Also reached at once for an empty text.
    StopAnima();
}

void TypewriterEffect::Show(const std::string& text, int visible) const {
    constexpr std::string_view TextLabelFomat = "{0}<color=#FFFFFF00>{1}</color>";
    GetNode().Get<Label>()->Text =
        fmt::format(TextLabelFomat, utf8::Prefix(text, visible), utf8::After(text, visible));
}

}  // namespace quintrel
