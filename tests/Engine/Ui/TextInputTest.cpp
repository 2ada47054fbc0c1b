/*
 * Types into one text field through simulated keys, compositions and taps, and compares the kept
 * text, the text shown by its label and the texts reported when editing ends. The constructor sets
 * the first text before it starts to listen, and runs a frame before the tests send input.
 */
#include <gmock/gmock.h>

#include "Engine/Ui/Input.h"
#include "Engine/Ui/TextInput.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

class TextInputTest : public testing::Test, public Driver {
protected:
    TextInputTest() {
        const auto build = [](Node& node) {
            node.SetSize({600, 100}).Add<TextInput>().TextLabel = &node.Add<Label>();
        };
        mField = &Instantiate<TextInput>({"Field", build}, Canvas());
        mField->SetText("Zoë");
        mField->OnEndEdit.Add([this](const std::string& text) { mEnded.push_back(text); });
        Frames();
    }

    TextInput* mField = nullptr;
    std::vector<std::string> mEnded;
};

TEST_F(TextInputTest, EditsByCodePointUpToItsLimit) {
    mField->CharacterLimit = 5;
    // Not being edited yet, the field ignores this.
    Type("unheard");
    mField->Activate();
    Press(Key::Left);
    // The caret stands before the last letter. The line break is dropped, two characters fill the
    // limit of 5, and the third is refused.
    Type("日\n本語");
    EXPECT_EQ(mField->Text(), "Zo日本ë");

    // Removes 本, then ë; the second Delete at the end and the Backspace at the start do nothing.
    // Right leaves the caret after Z.
    for (const Key key : {Key::Backspace, Key::Delete, Key::Delete, Key::Home, Key::Backspace, Key::Right})
        Press(key);
    Type("-");
    EXPECT_EQ(mField->TextLabel->Text, "Z-o日");
}

TEST_F(TextInputTest, ACompositionIsShownButNotKeptUntilItIsFinished) {
    mField->Activate();
    App().GetInput().Push(Input::Composition{"にほ"});
    // During a composition Enter does not end the editing: mEnded below holds only the text from
    // the tap.
    Press(Key::Enter);
    EXPECT_EQ(mField->TextLabel->Text, "Zoëにほ");
    EXPECT_EQ(mField->Text(), "Zoë");

    Type("日本");
    App().GetInput().Push(Input::Composition{"ご"});
    // The tap outside ends the editing and drops the unfinished composition.
    TapAt({5, 5});
    EXPECT_THAT(mEnded, ElementsAre("Zoë日本"));
    EXPECT_EQ(mField->TextLabel->Text, "Zoë日本");
}

TEST_F(TextInputTest, EveryWayOutEndsTheEditingOnce) {
    const Action ways[] = {[&] { Press(Key::Enter); }, [&] { Press(Key::Escape); },
                           [&] { mField->GetNode().SetActive(false); }};
    for (const Action& leave : ways) {
        // Left of the text, so the caret goes to its start.
        TapAt(CentreOf(mField->GetNode()) - Vec2{100, 0});
        Type("!");
        leave();
        Frames();
        EXPECT_FALSE(mField->IsEditing());
    }
    // Escape takes back its own "!", so the second text equals the first. Switching the node off
    // keeps the typed text and comes last, as the field could not be tapped after it.
    EXPECT_THAT(mEnded, ElementsAre("!Zoë", "!Zoë", "!!Zoë"));
}

}  // namespace
}  // namespace quintrel
