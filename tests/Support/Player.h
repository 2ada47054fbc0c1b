// Plays the whole game as a player does:
//
//     Player player(Save{{"Stage", 8}});
//     player.Tap("Play").SolveLevel().WaitFor("Continue");
//     EXPECT_EQ(player.Restart().Saved("Stage"), 9);
//
// Words are matched in English, whichever language the game shows.
#pragma once

#include <map>

#include "Levels/Board.h"
#include "Support/Driver.h"
#include "Support/ScriptedActivity.h"

namespace quintrel {

class CustomText;

/// What is in the save before the first start.
using Save = std::map<std::string, std::variant<int, std::string>>;

struct PlayerOptions {
    DateTime Now{2026, 3, 12, 12};
    std::uint64_t Seed = 1;
    /// Runs at every start, before the first scene: for scripting the host, or setting state.
    std::function<void(ScriptedActivity&)> BeforeStart;
    /// Off: stays on the loading scene's first frame.
    bool WaitForStart = true;
    /// Where every frame is shown; none by default.
    Display* Screen = nullptr;
    /// Of that screen, in pixels; when unset, the tour's size, or else the application's default.
    std::optional<Vec2i> ScreenSize;
    /// Off: the player has seen the league's intro, and goes on from its result screen unasked.
    bool MindsLeague = false;
    /// The content server's tree; the built one by default.
    std::filesystem::path ContentFolder;
    /// The address of a content server to ask in place of the tree.
    std::string ContentServer;
    /// Where the save and the downloads are kept; a folder of the player's own by default.
    std::filesystem::path DataFolder;
};

class Player : public Driver {
public:
    /// Starts the game and waits until the loading screen has gone.
    explicit Player(Save save = {}, PlayerOptions options = {});

    ScriptedActivity& Host() const { return *mHost; }
    static int Saved(std::string_view key);
    static std::string SavedText(std::string_view key);

    Player& Tap(std::string_view target);
    Player& Tap(const Node& node);
    Player& Wait(float seconds);
    Player& WaitFor(std::string_view target);
    Player& WaitUntilGone(std::string_view target);
    Player& WaitForStart();
    /// Closes the game, lets that much time pass, and starts it again.
    Player& Restart(TimeSpan away = {});

    // The board

    /// A short cut past the home screen to the saved normal level, or to the one that `create` makes.
    /// It waits until the level can be played.
    Player& OpenLevel(const Action& create = {});
    /// Waits until that tube would take a tap, then taps it.
    Player& TapTube(int index);
    /// Picks up from one tube and drops on the other.
    Player& MoveBalls(int from, int to) { return TapTube(from).TapTube(to); }
    /// The moves that win from the present position.
    static std::vector<Move> Solution();
    /// The same, or nothing when the position is lost.
    static std::optional<std::vector<Move>> FindSolution();
    /// Waits until a level can be played, and taps its way to the win. It returns at the winning tap.
    Player& SolveLevel();
    /// Waits until nothing on the board moves, and checks that its records and its views agree.
    Player& WaitForRest();
    /// Waits until the level on the board takes a tap.
    void WaitUntilPlayable();

    /// Checks that every label fits and has all its glyphs, and that nothing has gone wrong so far.
    /// During `./dev tour` it also writes the picture NAME.png.
    Player& Shot(std::string_view name);
    /// The same checks with each of those texts in a label that is on screen, which then gets its own back.
    Player& TryTexts(CustomText& label, const std::vector<int>& ids);
    Player& CheckLabels();

protected:
    void AfterFrame() override;

private:
    void OnOpening() override;
    bool IsBusy(const Node& control) const override;
    bool Reads(const Label& label, std::string_view words) const override;

    std::shared_ptr<ScriptedActivity> mHost = std::make_shared<ScriptedActivity>();
    Save mFirstSave;
    PlayerOptions mOptions;
    int mFramesOnLeagueResult = 0;
};

}  // namespace quintrel
