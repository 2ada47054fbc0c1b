// The real program, on the video driver that needs no display.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Engine/Core/Clock.h"
#include "Engine/Services/Store.h"
#include "Host/Desktop/Launcher.h"
#include "Support/FailingDisk.h"
#include "Support/Process.h"
#include "Support/SmallDisk.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The graphics driver keeps what it allocates until the process ends.
std::string Game(std::string_view options, std::string_view environment = "SDL_VIDEODRIVER=offscreen") {
    // `env` works from left to right, so `environment` comes last and wins: it puts the video
    // driver back after `-u` took it away, and can replace `ASAN_OPTIONS`. An empty `environment`
    // leaves the program with neither a display nor a driver. The shell that runs the command
    // fills in `$PWD`.
    return fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "
        "SDL_AUDIODRIVER=none XDG_DATA_HOME=\"$PWD\" {} '{}' {}",
        environment, QUINTREL_PROGRAM, options);
}

TEST(LauncherTest, WhatCannotBeRunEndsWithAReason) {
    // `/dev/null` is not a folder, so nothing can be made below it, even by root. The quotes in
    // `--data-dir ''` let the shell pass on an empty argument instead of dropping it. `0x960` has
    // the right form, but a width of zero is refused with the same hint as a missing height.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Game("--fast"), "Usage"},
        {Game("--size 540"), "540x960"},
        {Game("--size 0x960"), "540x960"},
        {Game("--debug-state x"), "--debug-state"},
        {Game("--content-url http://example.org/Quintrel"), "expected an https"},
        {Game("--data-dir /dev/null/save"), "/dev/null/save"},
        {Game("--data-dir ''"), "not an empty one"},
        {Game("--host-log /dev/null/log"), "/dev/null/log"},
        {Game("", ""), "No display"},
    };
    for (const auto& [command, reason] : cases) {
        Process game(command);
        EXPECT_GT(game.Wait(), 0) << command;
        EXPECT_THAT(game.Output(), HasSubstr(reason));
    }
    // Help has to work without a display, so this command gets no video driver.
    EXPECT_EQ(Process(Game("--help", "")).Wait(), 0);
}

/// The program's whole start in this process, on the video driver that needs no display. Answers the exit
/// code and what the box showed.
std::pair<int, std::vector<std::string>> StartInProcess(const std::vector<std::string>& options) {
    // These settings stay in the test process after the call. Commands from Game() clear or set
    // the same variables for themselves, so they do not depend on which tests ran before.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // The options of a case come after this valid size, so a bad `--size` among them has to be
    // refused even though a good one came first. The vector holds bare pointers into `options`,
    // which outlives the call.
    std::vector<const char*> arguments{"quintrel", "--size", "90x160"};
    for (const std::string& option : options) arguments.push_back(option.c_str());
    std::vector<std::string> shown;
    const int exitCode = RunDesktopGame(static_cast<int>(arguments.size()), arguments.data(),
                                        [&](const std::string& reason) { shown.push_back(reason); });
    return {exitCode, shown};
}

TEST(LauncherTest, AStartThatFailsShowsWhyInABox) {
    const ScratchFolder folder;
    // Linux file systems commonly allow 255 bytes for one name, so 300 letters fail when the
    // folder is made.
    const std::string tooLong = (folder / std::string(300, 'a')).string();
    // The store has to stay open through the loop, because it is what makes the folder look taken
    // by another copy.
    const auto held = Store::Open(folder / "held");
    ASSERT_TRUE(held) << held.Error();
    std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--data-dir", "/dev/null/save"}, "/dev/null/save"},
        {{"--data-dir", tooLong}, "File name too long"},
        {{"--data-dir", (folder / "held").string()}, "another copy"},
        {{"--data-dir", ""}, "not an empty one"},
        {{"--size", "540"}, "540x960"},
    };
    for (const auto& [options, reason] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(options, " ")));
        const auto [exitCode, shown] = StartInProcess(options);
        EXPECT_GT(exitCode, 0);
        // ElementsAre with one matcher also asks for exactly one box, so a reason shown twice
        // fails.
        EXPECT_THAT(shown, testing::ElementsAre(HasSubstr(reason)));
    }
}

TEST(LauncherTest, ADataFolderThatCannotBeWrittenShowsWhyInABox) {
    // Root can write past folder permissions but not to a read-only mount, so the test needs a
    // real disk, and mounting one needs root.
    if (geteuid() != 0) GTEST_SKIP() << "mounting a read-only disk takes root";
    const ScratchFolder folder;
    const SmallDisk disk(folder / "disk", "1m");
    ASSERT_TRUE(disk.MakeReadOnly());
    // The `data` folder is not on the disk yet, so the start already fails when it has to make it.
    const auto [exitCode, shown] = StartInProcess({"--data-dir", (folder / "disk/data").string()});
    EXPECT_GT(exitCode, 0);
    EXPECT_THAT(shown, testing::ElementsAre(HasSubstr("Read-only file system")));
}

TEST(LauncherTest, PlaysAloneOnItsDataFolderAndEndsWellOnASignal) {
    // The folder is shared by the three rounds, so the second and third start on a save that an
    // earlier round left behind.
    const ScratchFolder folder;
    const std::string command =
        Game(fmt::format("--size 90x160 --host-log calls --data-dir '{}'", (folder / "data").string()));
    // A hang-up first, on a save that has never been left: the time of leaving is its to write.
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        Process game(command);
        // The game reports the player's level to its host when it gets to the first screen, so
        // that call in the host log is the sign that it plays.
        const auto isPlaying = [&] {
            return game.Output("calls").find("firebaseUserLevel") != std::string::npos;
        };
        AwaitRealTime(isPlaying, "the first screen");

        // The first game is known to be running by now, so this one finds the data folder taken
        // and has to end by itself.
        Process second(command);
        EXPECT_GT(second.Wait(), 0);
        EXPECT_THAT(second.Output(), HasSubstr("copy"));

        EXPECT_EQ(game.End(signal), 0) << game.Output();
        EXPECT_THAT(game.Output("calls"), HasSubstr(R"({"method":"firebaseUserLevel","args":["1"]})"));
        // The save can be opened here only because End() has waited for the game to exit; a
        // running game holds the folder.
        const auto save = Store::Open(folder / "data");
        ASSERT_TRUE(save) << save.Error();
        EXPECT_NE((*save)->GetText("LogoutTime", "0"), "0") << "the quit path ran";
    }
}

/// Whether the save holds the key, as another program that reads it while the game runs sees it.
bool SaveHolds(const fs::path& data, const char* key) {
    // Opens read-only and anew on each call, so it sees what has been committed up to now and
    // writes nothing itself. If the save is not there yet or cannot be read, no row comes back and
    // the answer is false, which lets a caller poll it.
    sqlite3* database = nullptr;
    sqlite3_open_v2((data / "save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT 1 FROM prefs WHERE key = ?", -1, &select, nullptr);
    // SQLITE_STATIC makes SQLite use the caller's text without a copy, so `key` has to live until
    // the statement is finalized.
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    const bool holds = sqlite3_step(select) == SQLITE_ROW;
    sqlite3_finalize(select);
    sqlite3_close(database);
    return holds;
}

TEST(LauncherTest, AQuitThatLeavesChangesUnsavedSaysWhyAndEndsAboveZero) {
    // One way to make the disk fail under a running game. Start() is called once the first save is
    // on the disk and answers whether the fault is in place; Stop() is called after the game has
    // ended and before the save is read.
    struct Failing {
        const char* What;
        /// Where the data folder is, and how its writes are made to fail and to come back.
        fs::path Data;
        std::string Environment;
        std::function<bool()> Start;
        std::function<void()> Stop;
        const char* Cause;
    };
    const ScratchFolder folder;
    // fs::canonical throws for a path that does not exist, so the folder is made first.
    fs::create_directories(folder / "eio/data");
    const fs::path eioData = fs::canonical(folder / "eio/data");
    const fs::path trigger = folder / "failing";
    // The preloaded library gets the folder and the path of a trigger file when the game starts.
    // Start() makes that file and Stop() removes it, so the fault can begin in the middle of a
    // run. `verify_asan_link_order=0` is needed because the address sanitizer otherwise refuses to
    // start behind another preloaded library.
    std::vector<Failing> cases{{
        "every write failing with EIO",
        eioData,
        fmt::format("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "
                    "LD_PRELOAD='{}' FAILING_WRITES_FOLDER='{}' FAILING_WRITES_TRIGGER='{}'",
                    QUINTREL_FAILING_WRITES, eioData.string(), trigger.string()),
        [&] { return folder.Write("failing", "now"), true; },
        [&] { fs::remove(trigger); },
        "disk I/O error",
    }};
    // Declared outside the `if` because the case's Start() refers to it, and the mount has to last
    // through the loop below.
    std::optional<FailingDisk> disk;
    if (geteuid() == 0) {
        disk.emplace(folder / "ext4");
        ASSERT_TRUE(disk->IsMounted()) << "mkfs.ext4 and a loop device are needed";
        cases.push_back({"a disk that the kernel turns read-only", folder / "ext4/data",
                         "SDL_VIDEODRIVER=offscreen", [&] { return disk->Fail(); }, [] {}, "disk I/O error"});
    } else {
        std::cout << "Without root, the disk that turns read-only is left out\n";
    }
    for (const Failing& failing : cases) {
        SCOPED_TRACE(failing.What);
        Process game(
            Game(fmt::format("--size 90x160 --host-log calls --data-dir '{}'", failing.Data.string()),
                 failing.Environment));
        AwaitRealTime([&] { return game.Output("calls").find("firebaseUserLevel") != std::string::npos; },
                      "the first screen");
        // The first start's moments are saved; the quit has the time of leaving to save.
        AwaitRealTime([&] { return SaveHolds(failing.Data, "FirstOpen"); }, "the first save");
        // Before this line the saves must succeed and after it they must fail. That order leaves
        // `FirstOpen` on the disk and `LogoutTime` lost.
        ASSERT_TRUE(failing.Start());
        EXPECT_GT(game.End(SIGTERM), 0);
        EXPECT_THAT(game.Output(),
                    HasSubstr(fmt::format("changes that could not be saved: {}", failing.Cause)));
        failing.Stop();
        // SaveHolds() also answers false when it cannot read the save at all. The check for
        // `FirstOpen` after this one shows that the save was readable and that the key is really
        // absent.
        EXPECT_FALSE(SaveHolds(failing.Data, "LogoutTime"));
        EXPECT_TRUE(SaveHolds(failing.Data, "FirstOpen")) << "the save is whole";
    }
}

TEST(LauncherTest, AClockThatRunsPastTheLastNanosecondOf2262GoesOnIn2262) {
    // 2^63 nanoseconds after 1970, where a count of them in 64 bits wraps to 1677.
    constexpr std::int64_t kWrapSecond = 9'223'372'036;
    // Time for the game to start and store its first moments before the wrap.
    constexpr std::int64_t kLeadSeconds = 4;
    // Moves the game's clock to four seconds before the wrap. If the real time is 1,700,000,000,
    // the shift is 7,523,372,032 and the game starts at 9,223,372,032.
    const std::int64_t shift = kWrapSecond - kLeadSeconds - std::time(nullptr);
    const ScratchFolder folder;
    const std::string environment = fmt::format(
        "SDL_VIDEODRIVER=offscreen TZ=UTC ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "
        "LD_PRELOAD='{}' CLOCK_SHIFT_SECONDS={}",
        QUINTREL_SHIFTED_CLOCK, shift);
    Process game(
        Game(fmt::format("--size 90x160 --host-log calls --data-dir '{}'", (folder / "data").string()),
             environment));
    AwaitRealTime([&] { return game.Output("calls").find("firebaseUserLevel") != std::string::npos; },
                  "the first screen");
    // Only the game's clock is shifted, so the test adds the shift to its own. The wrap falls
    // about 0.85 s into its second, hence the wait goes beyond the second after it.
    AwaitRealTime([&] { return std::time(nullptr) + shift > kWrapSecond + 1; }, "the last nanosecond");
    ASSERT_EQ(game.End(SIGTERM), 0) << game.Output();

    auto store = Store::Open(folder / "data");
    ASSERT_TRUE(store) << store.Error();
    const ManualClock utc;
    const auto savedDay = [&](const char* key) {
        // A missing key reads as -1, which is no time in 2262, so it fails the checks below
        // instead of passing unseen.
        const auto time = utc.FromFileTime(std::stoll((*store)->GetText(key, "-1")));
        return time ? time->Format("%Y-%m-%d") : "not a date";
    };
    // The wrap comes at 23:47:16 UTC, so the start before it and the end a few seconds after it
    // fall on the same day. A count that wrapped would give a day in 1677.
    EXPECT_EQ(savedDay("FirstOpen"), "2262-04-11") << "the first start";
    EXPECT_EQ(savedDay("LogoutTime"), "2262-04-11") << "the end, past the last nanosecond";
}

}  // namespace
}  // namespace quintrel
