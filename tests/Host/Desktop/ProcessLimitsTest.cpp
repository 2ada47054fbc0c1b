// The real program under the limits that the system sets on a process, each set for real with prlimit: it
// plays, or says which limit stops it and exits above 0, and its save stays whole.
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>

#include "Download/FileUpdateHelper.h"
#include "Engine/Services/Store.h"
#include "Host/Desktop/Launcher.h"
#include "Support/Process.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kStage = FileUpdateHelper::kFirstUpdateLevel;
constexpr const char* kFirstScreen = "firebaseUserLevel";
constexpr const char* kBadEnds[] = {"terminate called", "GLib-ERROR", "LLVM ERROR",
                                    "X Error of failed request"};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapsItsShadow = true;
#else
constexpr bool kMapsItsShadow = false;
#endif

/// The program as `prefix` runs it, with no display, drawing into a window that is never shown.
std::string Game(std::string_view prefix, const fs::path& data, const fs::path& calls) {
    return fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "
        "ASAN_OPTIONS=detect_leaks=0 {} '{}' --size 90x160 --data-dir '{}' --host-log '{}'",
        prefix, QUINTREL_PROGRAM, data.string(), calls.string());
}

/// A save from before the rooms' content is fetched, which the game fetches as it starts.
void WriteSave(const fs::path& data) {
    auto store = Store::Open(data);
    ASSERT_TRUE(store) << store.Error();
    (*store)->SetInt("Stage", kStage);
    (*store)->Flush();
}

/// What SQLite's own check says of the save, and the stage that it holds.
std::pair<std::string, std::string> CheckSave(const fs::path& data) {
    sqlite3* database = nullptr;
    sqlite3_open_v2((data / "save.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    const auto first = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        std::string value = "nothing";
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    std::pair<std::string, std::string> found{first("PRAGMA integrity_check"),
                                              first("SELECT value FROM prefs WHERE key = 'Stage'")};
    sqlite3_close(database);
    return found;
}

/// Plays until the first screen, or the end that comes before it, and then closes the game as SIGTERM does.
/// Answers the exit code.
int StartAndClose(Process& game, const fs::path& calls) {
    bool ended = false;
    AwaitRealTime(
        [&] {
            ended = game.Output().find("quintrel: ") != std::string::npos;
            const Result<std::string> said = Files::ReadText(calls);
            return ended || (said && said->find(kFirstScreen) != std::string::npos);
        },
        "the first screen or a reason");
    return ended ? game.Wait() : game.End(SIGTERM);
}

void ExpectNoBadEnd(const std::string& output) {
    for (const char* end : kBadEnds) EXPECT_THAT(output, Not(HasSubstr(end)));
}

TEST(ProcessLimitsTest, AWritePastTheFileSizeLimitFailsAsAFullDiskDoesAndTheSaveStaysWhole) {
    // 4 KiB is less than the save's journal takes for one page, so the save cannot be opened at all.
    const std::vector<std::pair<int, std::string>> cases{
        {4, "files of 4 KiB at most"}, {64, "no room to write"}, {1024, "no room to write"}};
    for (const auto& [kibibytes, said] : cases) {
        SCOPED_TRACE(fmt::format("ulimit -f {}", kibibytes));
        const ScratchFolder folder;
        WriteSave(folder / "data");
        Process game(
            Game(fmt::format("prlimit --fsize={}", kibibytes << 10), folder / "data", folder / "calls"));
        const std::string& reason = said;
        AwaitRealTime([&] { return game.Output().find(reason) != std::string::npos; }, reason);
        // Whether changes that could not be saved make the exit code tell of it is the save's to say; a
        // signal never ends the game.
        const int exitCode = kibibytes == 4 ? game.Wait() : game.End(SIGTERM);
        EXPECT_GE(exitCode, kibibytes == 4 ? 1 : 0) << game.Output();
        ExpectNoBadEnd(game.Output());
        const auto [integrity, stage] = CheckSave(folder / "data");
        EXPECT_EQ(integrity, "ok");
        EXPECT_EQ(stage, std::to_string(kStage));
        for (const auto& file : fs::recursive_directory_iterator(folder / "data"))
            EXPECT_NE(file.path().extension(), ".part") << file.path();
    }
}

TEST(ProcessLimitsTest, AnAddressSpaceTooSmallIsNamedAndOneLargeEnoughPlays) {
    if (kMapsItsShadow) GTEST_SKIP() << "the address sanitizer maps far more than any limit tried here";
    for (const int mebibytes : {256, 511, 512, 1024, 2048}) {
        SCOPED_TRACE(fmt::format("ulimit -v {} MiB", mebibytes));
        const ScratchFolder folder;
        WriteSave(folder / "data");
        Process game(
            Game(fmt::format("prlimit --as={}", mebibytes << 20), folder / "data", folder / "calls"));
        const int exitCode = StartAndClose(game, folder / "calls");
        if (mebibytes < 512) {
            EXPECT_GT(exitCode, 0);
            EXPECT_THAT(game.Output(), HasSubstr(fmt::format("limited to {} MiB", mebibytes)));
        } else {
            EXPECT_EQ(exitCode, 0) << game.Output();
        }
        ExpectNoBadEnd(game.Output());
        EXPECT_EQ(CheckSave(folder / "data").first, "ok");
    }
}

TEST(ProcessLimitsTest, UnderALimitOnThreadsTheGamePlays) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a limit on threads binds only a user other than root, which takes root";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    for (const int threads : {8, 24, 40}) {
        SCOPED_TRACE(fmt::format("{} threads", threads));
        const ScratchFolder folder;
        const fs::path own = folder / "nobody";
        WriteSave(own / "data");
        fs::permissions(folder / "", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        for (const auto& file : fs::recursive_directory_iterator(own))
            ASSERT_EQ(chown(file.path().c_str(), nobody->pw_uid, 0), 0);
        ASSERT_EQ(chown(own.c_str(), nobody->pw_uid, 0), 0);
        Process game(Game(fmt::format("prlimit --nproc={} setpriv --reuid=nobody --regid={} --clear-groups",
                                      threads, nobody->pw_gid),
                          own / "data", own / "calls"));
        EXPECT_EQ(StartAndClose(game, own / "calls"), 0) << game.Output();
        ExpectNoBadEnd(game.Output());
        EXPECT_EQ(CheckSave(own / "data").first, "ok");
    }
}

}  // namespace
}  // namespace quintrel
