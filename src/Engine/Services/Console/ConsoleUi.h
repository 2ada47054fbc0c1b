// What a page of the debug console is drawn with. It is immediate: a page describes itself anew on every
// call, and acts on a button in the call that reports the click.
//
//     ui.Box([&] {
//         ui.Row([&] {
//             ui.Text("update coin");
//             ui.TextField(mCoinText);
//             if (ui.Button("Set")) SetCoins(mCoinText);
//         });
//     });
#pragma once

#include "Engine/Core/Types.h"

namespace quintrel {

class ConsoleUi {
public:
    /// Of every text field and button, in interface units.
    static constexpr float kControlWidth = 200;

    /// Frames what `content` draws.
    void Box(const Action& content);
    /// Puts what `content` draws side by side.
    void Row(const Action& content);
    /// Bold when it is wrapped in `<b>` and `</b>`.
    void Text(std::string_view text);
    void TextField(std::string& text);
    bool Button(std::string_view text);

private:
    friend class DebugConsole;

    struct Widget {
        std::string Name;
        /// The text that opens its row.
        std::string RowName;
        /// In the console's units, y down.
        Vec2 Centre;
        bool Visible;
    };

    void BeforeWidget();
    void AfterWidget(std::string_view name);
    /// Notes where the item that was just made stands.
    void Record(std::string_view name);

    std::vector<Widget> mWidgets;
    /// The index of the widget to scroll to on the next pass.
    int mWanted = -1;
    bool mInRow = false;
    int mRowStart = 0;
    std::string mRowName;
};

}  // namespace quintrel
