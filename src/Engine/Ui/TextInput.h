// A one-line field that the player types in. Its node's rectangle is what can be tapped.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Pointer.h"

namespace quintrel {

class TextInput : public Component, public PointerHandler, public KeyboardHandler {
public:
    /// Shows the text, on this node or below it. Give it best fit if long texts must stay inside it.
    Label* TextLabel = nullptr;
    /// The most code points that can be typed; 0 for no limit.
    int CharacterLimit = 0;
    /// Raised with the text on Enter, on Escape (which first takes the changes back), and on losing the
    /// focus.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    /// Takes the keyboard, with the caret at the end.
    void Activate();
    void Deactivate();
    bool IsEditing() const { return mEditing; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnKeyboardFocusLost() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override { Deactivate(); }
    void Erase(int index);
    void MoveCaret(int index);
    void Show();

    std::string mText;
    std::string mTextBeforeEditing;
    /// The input method's unfinished text, shown underlined at the caret.
    std::string mComposition;
    int mCaret = 0;
    float mBlinkTime = 0;
    bool mEditing = false;
    Node* mCaretMark = nullptr;
    Node* mUnderline = nullptr;
};

}  // namespace quintrel
