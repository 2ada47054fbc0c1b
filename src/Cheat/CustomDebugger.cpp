/*
 * Draws a page of debug controls and applies each one straight to the saved data or the running
 * game. Each drawing pass rebuilds the rows; a row's text lives in a string of the window between
 * passes, and its setter runs in the pass in which its button reports a click. Number rows parse
 * their text first, and the cheats that need more than a plain write have functions of their own.
 */
#include "Cheat/CustomDebugger.h"

#include "Anima/FingerAnima.h"
#include "Championship/ChampionshipData.h"
#include "Championship/UIGoldLeagueFinishPanel.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/Parse.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {
namespace {

using GameState = GameManager::GameState;
using Setter = std::function<void(int)>;

GameManager& Game() {
    return *GameManager::Instance();
}

// The cheats

void SetStage(int stage) {
    // Setting the current stage again must not reset the video state.
    if (stage == UserData::Stage()) return;
    UserData::Stage.Set(stage);
    Game().ResetVideoState();
    if (Game().State == GameState::BackHome) Game().State = GameState::None;
    // Stage 1 or lower also puts the tutorial back to its start value of 0.
    if (stage <= 1) GlobalData::Tutorial() = 0;
}

void FinishLevel() {
    // A level can be finished only while the game waits for the player, so a second click in
    // another state does nothing.
    if (Game().State != GameState::WaitUser) return;
    GameManager::OnGameFinish().Raise(false);
    Screens().FingerAnima->StopAnima();
    // Asked after the finish event, so the answer reflects whatever its listeners changed. Just
    // one of the two screens is opened from here.
    if (UIGoldLeagueFinishPanel::FollowsThisLevel()) return Screens().GoldLeagueFinishPanel->ShowUI();
    LevelEnd::Panel()->ShowUI(false, false);
}

void SetCoins(int coins) {
    UserData::Coin.Set(coins);
    // The saved count alone would leave the shown one as it was.
    UIDataManager::Instance()->UpdateCoin();
}

void UnlockSkin(std::string_view text) {
    // Blanks and case are ignored, so " All " unlocks the three skin lists. Other text must be the
    // id of a known skin, or nothing happens.
    if (ToLower(TrimBlanks(text)) == "all") {
        for (const auto list : {DataManager::GetTubeSkinDataList, DataManager::GetBallSkinDataList,
                                DataManager::GetThemeSkinDataList}) {
            for (const SkinData* skin : list()) UserData::AddUnlockKey(skin->ID);
        }
    } else if (const auto id = ParseNumber<int>(text); id && DataManager::GetSkinDataById(*id)) {
        UserData::AddUnlockKey(*id);
    }
}

void SetDifficulty(int level) {
    UserData::DifficultyLevel.Set(level);
    // Otherwise the game would keep holding level data from before the change.
    Game().CurLevelData = nullptr;
}

template <class Value>
Setter Writer(const Value& saved) {
    // Captured by reference: the saved value must outlive the setter, so do not pass a temporary.
    return [&saved](int value) { saved.Set(value); };
}

// The rows

void TextRow(ConsoleUi& ui, std::string_view label, std::string& text, const Action& set) {
    ui.Row([&] {
        ui.Text(label);
        ui.TextField(text);
        if (ui.Button("Set")) set();
    });
}

void NumberRow(ConsoleUi& ui, std::string_view label, std::string& text, const Setter& set) {
    TextRow(ui, label, text, [&] {
        // Text that does not parse as a number leaves the value alone.
        if (const auto value = ParseNumber<int>(text)) set(*value);
    });
}

void NumberBox(ConsoleUi& ui, std::string_view label, std::string& text, const Setter& set) {
    ui.Box([&] { NumberRow(ui, label, text, set); });
}

void RowBox(ConsoleUi& ui, const Action& row) {
    ui.Box([&] { ui.Row(row); });
}

}  // namespace

void CustomDebugger::OnStart() {
    m_CheatOperationWindow.SetParent(debugerComponent);
    // The page's callback holds this component, which must therefore live as long as the page can
    // be drawn.
    debugerComponent->RegisterPage(
        "Quintrel/Cheat", [this](ConsoleUi& ui) { m_CheatOperationWindow.OnDrawScrollableWindow(ui); });
}

bool CustomDebugger::CheatOperationWindow::CheckNormalLevel() {
    return Game().IsNormalLevel();
}

void CustomDebugger::CheatOperationWindow::OnDrawScrollableWindow(ConsoleUi& ui) {
    ui.Text("<b>Close</b>");
    RowBox(ui, [&] {
        ui.Text("Close Debug");
        if (ui.Button("Hide") && parentComponent) parentComponent->Hide();
    });
    DrawLevelRows(ui);
    DrawGameDataRows(ui);
}

void CustomDebugger::CheatOperationWindow::DrawLevelRows(ConsoleUi& ui) {
    ui.Text("<b>Level</b>");
    NumberBox(ui, "update level", levelstr, SetStage);
    NumberBox(ui, "update daily level", dailylevelstr, [](int level) { Game().SetLevel(level); });
    RowBox(ui, [&] {
        if (ui.Button("Pre Level")) Screens().GamePanel->OnClickPreBtn();
        if (ui.Button("Next Level")) Screens().GamePanel->OnClickNextBtn();
    });
    RowBox(ui, [&] {
        if (ui.Button("FinishLevel")) FinishLevel();
        if (ui.Button("Open Room")) UserData::RoomTip.Set(true);
    });
}

void CustomDebugger::CheatOperationWindow::DrawGameDataRows(ConsoleUi& ui) {
    // Drawn twice below, in a box of its own and among the level values. Both rows edit the same
    // string, so text typed in one appears in the other.
    const auto fragmentRow = [&] {
        NumberRow(ui, "set fragment number", fragmentstr, Writer(UserData::RoomFragment));
    };
    ui.Text("<b>Game Data</b>");
    NumberBox(ui, "update coin", coinstr, SetCoins);
    NumberBox(ui, "update withdraw prop", withdrawstr, Writer(UserData::BackProp));
    NumberBox(ui, "update add-tube prop", addstr, Writer(UserData::AddProp));
    NumberBox(ui, "coin collect progress", coincollectstr, Writer(UserData::CoinCollectProgress));
    // Uses the text row, because a number row would reject the word "all".
    ui.Box([&] { TextRow(ui, "unlock skin", skinstr, [&] { UnlockSkin(skinstr); }); });
    ui.Box(fragmentRow);
    ui.Box([&] {
        fragmentRow();
        NumberRow(ui, "set difficlulty level", difficultlevelstr, SetDifficulty);
        ui.Text(fmt::format("difficlulty level: {0}", UserData::DifficultyLevel()));
        NumberRow(ui, "set gold ball num", goldballstr, Writer(ChampionshipData::GoldBall));
        ui.Text(fmt::format("player level: {0}", ChampionshipData::PlayerLevel()));
    });
}

}  // namespace quintrel
