/*
 * Works the debug console by taps and typed text, and checks who can open it and what its rows and
 * buttons change. A Developer is a Player that gives the host's state answer and sets the code
 * before the game starts, since the lock needs both. Click brings up the console when it is
 * hidden, and Set builds on Click to fill a row and confirm it. The tests then read the saved
 * values, the level's state and the screens.
 */
#include <gmock/gmock.h>

#include "Championship/ChampionshipData.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Services/Console/DebugConsole.h"
#include "GameFlow/GameManager.h"
#include "Support/PlayerRewards.h"
#include "Support/Process.h"
#include "Tools/Parse.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using GameState = GameManager::GameState;

// Goes to the tool as an argument and to the game as the host's answer, so the code and the state
// belong together.
constexpr int kState = 20481;
// The rows are found by these exact labels, so the spelling must match the console's. Their order
// must match the list of values read back in the test of saved numbers.
constexpr std::array kNumberRows{"update level",         "update daily level",    "update coin",
                                 "update withdraw prop", "update add-tube prop",  "coin collect progress",
                                 "set fragment number",  "set difficlulty level", "set gold ball num"};

/// Made as docs/debugging.md says.
std::string_view AccessCode() {
    // The tool runs once, at the first call. The string is static, so the views handed out stay
    // valid.
    static const std::string code = [] {
        Process tool(fmt::format("'{}/../tools/access-code' {} '{}/..'", QUINTREL_ASSET_SOURCES, kState,
                                 QUINTREL_PACKED_ASSETS));
        // A lambda that returns a value cannot use ASSERT_EQ, so a failing tool is reported and
        // the run goes on.
        EXPECT_EQ(tool.Wait(), 0) << tool.Output();
        return std::string(TrimBlanks(tool.Output()));
    }();
    return code;
}

GameManager& Game() {
    return *GameManager::Instance();
}

class Developer : public Player {
public:
    // The hook keeps only a view of the code, so the text behind it must last until the game has
    // started.
    explicit Developer(Save save, int state = kState, std::string_view code = AccessCode())
        : Player(std::move(save), {.BeforeStart = [state, code](ScriptedActivity& host) {
                     host.Answer("getDebugState", state);
                     GlobalData::TestCode() = code;
                 }}) {}

    static DebugConsole& Console() { return *Screens().DebugWindow->Get<DebugConsole>(); }

    // Equal names are told apart by `skip`: 0 takes the first, 1 the second. A name that is not
    // found makes value() throw.
    Developer& Click(std::string_view name, int skip = 0) {
        // The check on the name ends the recursion, as the open button is itself clicked while the
        // console is hidden.
        if (!Console().IsShown() && name != DebugConsole::kOpenButton) Click(DebugConsole::kOpenButton);
        Console().ScrollTo(name, skip);
        Frames(2);
        TapAt(Console().Locate(name, skip).value());
        Frames(2);
        return *this;
    }

    // Reaches only the first row of a name. A later one needs Click with a `skip`.
    Developer& Set(const std::string& row, std::string text) {
        Click(row + "/Field").Type(std::move(text));
        return Click(row + "/Set");
    }
};

TEST(Cheats, OnlyTheRightStateOpensTheLock) {
    // The place is taken from a game with an open lock, which ends with the lambda, so that the
    // others are tapped at the same spot.
    const Vec2 button = [] {
        const Developer developer(SaveAtLevel(3));
        EXPECT_TRUE(GlobalData::DEBUG());
        return Developer::Console().Locate("Debug").value();
    }();
    // The first pair has the right code with a state one too high, so the code alone must not be
    // enough.
    const std::pair<int, std::string_view> shut[]{{kState + 1, AccessCode()}, {0, ""}, {kState, ""}};
    for (const auto& [state, code] : shut) {
        Developer stranger(SaveAtLevel(3), state, code);
        stranger.TapAt(button);
        stranger.Frames(2);
        EXPECT_FALSE(GlobalData::DEBUG() || Screens().DebugWindow->IsActiveInHierarchy() ||
                     Developer::Console().IsShown())
            << state;
    }
}

TEST(Cheats, SetTheSavedNumbersAndIgnoreOtherText) {
    Developer developer(SaveAtLevel(3));
    const auto numbers = [] {
        return std::array{UserData::Stage(),
                          Game().Level(),
                          UserData::Coin(),
                          UserData::BackProp(),
                          UserData::AddProp(),
                          UserData::CoinCollectProgress(),
                          UserData::RoomFragment(),
                          UserData::DifficultyLevel(),
                          ChampionshipData::GoldBall()};
    };
    for (int row = 0; row < Count(kNumberRows); ++row)
        developer.Set(kNumberRows[row], std::to_string(11 + row));
    // Row i was given 11 + i. Only the difficulty differs: 18 was typed and 3 is kept.
    const std::array expected{11, 12, 13, 14, 15, 16, 17, 3, 19};
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(UIDataManager::Instance()->Coin(), 13);
    EXPECT_TRUE(Developer::Console().Locate("difficlulty level: 3"));

    // The last text is one more than the largest int. "1.5" and "2x" begin with a digit, so
    // reading just the leading number would change the values.
    for (const char* text : {"abc", "1.5", "2x", "2147483648"}) {
        for (const char* row : kNumberRows) developer.Set(row, text);
        EXPECT_EQ(numbers(), expected) << text;
    }

    // A second row has the same label, hence the `skip` of 1.
    developer.Click("set fragment number/Field", 1).Type("40");
    developer.Click("set fragment number/Set", 1).Click("Open Room").Click("Hide");
    EXPECT_FALSE(Developer::Console().IsShown());
    EXPECT_EQ(developer.Restart().Saved("RoomFragment"), 40);
    EXPECT_TRUE(UserData::RoomTip());
}

TEST(Cheats, UnlockOneSkinOrAll) {
    Developer developer(SaveAtLevel(3));
    const int owned = Count(UserData::UnlockKeyDic()), id = DataManager::GetTubeSkinDataList().back()->ID;
    // The unknown number and the word must add nothing, so three attempts raise the count by one.
    developer.Set("unlock skin", "1234567").Set("unlock skin", "some").Set("unlock skin", std::to_string(id));
    EXPECT_EQ(Count(UserData::UnlockKeyDic()), owned + 1);
    EXPECT_TRUE(UserData::ContainsSkinKey(id));

    developer.Set("unlock skin", " ALL ");
    EXPECT_EQ(Count(UserData::UnlockKeyDic()), Count(DataManager::GetTubeSkinDataList()) +
                                                   Count(DataManager::GetBallSkinDataList()) +
                                                   Count(DataManager::GetThemeSkinDataList()));
}

TEST(Cheats, StepThroughLevelsAndFinishThemOnlyWhileTheBoardWaits) {
    Developer developer(SaveAtLevel(2));
    developer.OpenLevel();
    developer.Click("Next Level").WaitFor("Level 3").Wait(2);
    developer.Click("Pre Level").WaitFor("Level 2").Wait(2);

    // The same button is pressed in two states: the stage stays at 2 under a dialog, and the level
    // is won once the board waits for the user.
    Game().State = GameState::ShowDialog;
    developer.Click("FinishLevel");
    EXPECT_EQ(UserData::Stage(), 2);
    Game().State = GameState::WaitUser;
    developer.Click("FinishLevel").Click("Hide").Tap("Next").WaitFor("Level 3").Wait(2);

    GlobalData::Tutorial() = 2;
    Game().State = GameState::BackHome;
    // Level 3 is already reached, so setting it leaves the state alone, while level 1 resets the
    // state and the tutorial.
    developer.Set("update level", "3");
    EXPECT_EQ(Game().State, GameState::BackHome);
    developer.Set("update level", "1");
    EXPECT_EQ(Game().State, GameState::None);
    EXPECT_EQ(GlobalData::Tutorial(), 0);
}

TEST(Cheats, TheGameSurvivesTheEndsOfTheRange) {
    const Action levels[]{{}, [] { Game().CreateSpecialGame(1); }, [] { Game().CreateDailyGame(3); }};
    // One step past either value no longer fits an int, which "Next Level" and "Pre Level" could
    // run into.
    for (const char* value : {"2147483647", "-2147483648"}) {
        for (const Action& level : levels) {
            Save save = SaveAtLevel(30);
            save["ChallengeTutorialFinish"] = 1;
            Developer developer(save);
            developer.OpenLevel(level);
            for (const char* button : {"Pre Level", "Next Level", "FinishLevel"}) {
                // The rows are filled again before each button, as the button before may have
                // changed them.
                for (const char* row : kNumberRows) developer.Set(row, value);
                developer.Click(button).Wait(3);
            }
            EXPECT_EQ(Game().State, GameState::GameFinish) << value;
            developer.Wait(5).Restart().OpenLevel().SolveLevel().Wait(5);
        }
    }
}

}  // namespace
}  // namespace quintrel
