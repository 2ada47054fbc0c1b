/*
 * Drives a debug console through simulated taps, wheel turns and typing, and checks whether each
 * input ends at the console or at the game behind it. The fixture lays a button that counts taps
 * under the console and registers two pages, the first with rows whose Set buttons record what was
 * typed. The tests reach items by name through Click, then compare the records and the tap count.
 */
#include <gmock/gmock.h>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Services/Console/DebugConsole.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Input.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

class DebugConsoleTest : public testing::Test, public Driver {
protected:
    static constexpr int kRows = 24;

    DebugConsoleTest() {
        // Stretched over the canvas below the console, so a tap that the console does not take
        // lands here and is counted.
        Canvas().AddChild("Game").Stretch().Add<Button>().OnClick.Add([this] { ++mGameClicks; });
        mConsole = &Canvas().AddChild("Console").Stretch().Add<DebugConsole>();
        mConsole->RegisterPage("Game/Rows", [this](ConsoleUi& ui) {
            ui.Text("<b>Heading</b>");
            if (ui.Button("Hide")) mConsole->Hide();
            for (int row = 0; row < kRows; ++row) ui.Box([&] { ui.Row([&] { DrawRow(ui, row); }); });
        });
        mConsole->RegisterPage("Game/Words", [](ConsoleUi& ui) { ui.Text("Second page"); });
        Frames(2);
    }

    void DrawRow(ConsoleUi& ui, int row) {
        ui.Text(fmt::format("row {}", row));
        ui.TextField(mFields[row]);
        if (ui.Button("Set")) mSet.push_back(fmt::format("{}={}", row, mFields[row]));
    }

    void Click(std::string_view name) {
        // Locate finds nothing for a row scrolled out of view, and value() needs a place, so the
        // scroll and its frames come before the tap.
        mConsole->ScrollTo(name);
        Frames(2);
        TapAt(mConsole->Locate(name).value());
        Frames(2);
    }

    DebugConsole* mConsole = nullptr;
    std::array<std::string, kRows> mFields;
    std::vector<std::string> mSet;
    int mGameClicks = 0;
};

TEST_F(DebugConsoleTest, PagesAreWorkedByClicksAndTyping) {
    Click("Debug");
    Click("row 1/Field");
    Type("123");
    // Leaves "12" of "123", which Set records as "1=12".
    Press(Key::Backspace);
    Click("row 1/Set");
    EXPECT_EQ(App().GetInput().KeyboardFocus(), nullptr);

    EXPECT_FALSE(mConsole->Locate("row 23/Set"));
    Click("row 23/Field");
    Type("all");
    Click("row 23/Set");
    EXPECT_THAT(mSet, ElementsAre("1=12", "23=all"));

    Wheel(mConsole->Locate("row 23").value(), 100);
    Frames(2);
    EXPECT_TRUE(mConsole->Locate("Heading"));
    Click("Words");
    EXPECT_TRUE(mConsole->Locate("Second page"));
    EXPECT_EQ(mGameClicks, 0);
}

TEST_F(DebugConsoleTest, TakesInputOnlyOverItsWindowAndOnlyWhileActive) {
    Click("Debug");
    Click("row 0/Field");
    // Outside the console's window: the tap goes to the game and the field stops taking the
    // typing.
    TapAt({5, 5});
    Type("lost");
    EXPECT_EQ(mGameClicks, 1);
    EXPECT_EQ(mFields[0], "");

    // Remembered while the page still shows, so that the next tap falls where a button has just
    // been.
    const Vec2 formerButton = mConsole->Locate("row 3/Set").value();
    Click("Hide");
    TapAt(formerButton);
    EXPECT_EQ(mGameClicks, 2);

    const Vec2 openButton = mConsole->Locate("Debug").value();
    EXPECT_FALSE(App().GetDrawList().Items().empty());
    mConsole->GetNode().SetActive(false);
    TapAt(openButton);
    EXPECT_EQ(mGameClicks, 3);
    EXPECT_TRUE(App().GetDrawList().Items().empty());
    EXPECT_TRUE(mSet.empty());
}

}  // namespace
}  // namespace quintrel
