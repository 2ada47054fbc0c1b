// The page of cheats in the debug console. It edits the save and drives the level flow directly;
// docs/debugging.md says how to reach it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Services/Console/DebugConsole.h"

namespace quintrel {

class CustomDebugger : public Component {
public:
    class CheatOperationWindow {
    public:
        void SetParent(DebugConsole* console) { parentComponent = console; }
        /// Draws the rows, and acts on the button that reports a click.
        void OnDrawScrollableWindow(ConsoleUi& ui);
        static bool CheckNormalLevel();

    private:
        void DrawLevelRows(ConsoleUi& ui);
        void DrawGameDataRows(ConsoleUi& ui);

        DebugConsole* parentComponent = nullptr;
        // What has been typed into each box.
        std::string levelstr, dailylevelstr, coinstr, withdrawstr, addstr, coincollectstr, skinstr;
        std::string fragmentstr, difficultlevelstr, goldballstr;
    };

    DebugConsole* debugerComponent = nullptr;

private:
    void OnStart() override;

    CheatOperationWindow m_CheatOperationWindow;
};

}  // namespace quintrel
