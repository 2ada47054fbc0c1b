// The save where the system and other programs are at it too: a data folder reached through a link,
// another program that reads the save, or holds it for a while to write to it, and files of the save
// that other programs share.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "Engine/Services/Store.h"
#include "Flows/SaveFiles.h"
#include "Support/FolderSnapshot.h"
#include "Support/Process.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// As a backup or a sync tool might.
constexpr auto kMomentsHold = 3s;
/// Just beyond the game's wait, so that the game stops before the other program is done.
constexpr auto kLongHold = Store::kBusyWait + 1s;
/// What a player feels as a stall, and more than a loaded machine takes for a frame.
constexpr auto kLongestFrame = 250ms;

TEST(SaveAmongOthers, ADataFolderReachedThroughALinkIsUsedWhereItIs) {
    const ScratchFolder folder;
    fs::create_directories(folder / "real");
    fs::create_directory_symlink(folder / "real", folder / "home");
    {
        Player player({}, {.DataFolder = folder / "home/data"});
        EXPECT_EQ(App().DataFolder(), fs::canonical(folder / "real/data"));
        WinAndRestart(player.OpenLevel());
        EXPECT_FALSE(player.Log().Contains("damaged"));
    }
    EXPECT_THAT(RowsOf(folder / "real/data/save.db", "Stage"), testing::ElementsAre("2"));
}

/// Another program with its own connection to the save, which holds a write of its own open for a while,
/// from the moment that it has been made.
class OtherProgram {
public:
    OtherProgram(const fs::path& save, std::chrono::milliseconds hold) {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        mThread = std::jthread([this, save, hold, holding = std::move(holding)]() mutable {
            sqlite3* database = nullptr;
            sqlite3_open(save.c_str(), &database);
            // Its commit waits in turn for the game's reads to end.
            sqlite3_busy_timeout(database, std::chrono::milliseconds(1min).count());
            Run(database, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('Backup', 1)");
            holding.set_value();
            std::this_thread::sleep_for(hold);
            Run(database, "COMMIT");
            sqlite3_close(database);
            mDone = true;
        });
        held.wait();
    }

    bool IsDone() const { return mDone; }

private:
    static void Run(sqlite3* database, const char* sql) {
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
    }

    std::atomic<bool> mDone = false;
    std::jthread mThread;
};

/// What starting the game on the data folder ends with; empty when it starts.
std::string StartFailure(const fs::path& data) {
    try {
        Player player({}, {.DataFolder = data});
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return {};
}

/// In each of the journal modes that SQLite keeps a save in.
class HeldSave : public testing::TestWithParam<const char*> {
protected:
    HeldSave() {
        PlayUpTo(mData, 5);
        RunSql(mSave, fmt::format("PRAGMA journal_mode = {}", GetParam()).c_str());
    }

    const ScratchFolder mFolder;
    const fs::path mData = mFolder / "data";
    const fs::path mSave = mData / "save.db";
};

INSTANTIATE_TEST_SUITE_P(, HeldSave, testing::Values("WAL", "DELETE"));

TEST_P(HeldSave, AMomentsHoldIsWaitedForAndTheOtherProgramsWriteIsKept) {
    {
        const OtherProgram other(mSave, kMomentsHold);
        Player player({}, {.DataFolder = mData});
        WinAndRestart(player.OpenLevel());
        EXPECT_FALSE(player.Log().Contains("damaged"));
        EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
    }
    EXPECT_THAT(RowsOf(mSave, "Backup"), testing::ElementsAre("1"));
    EXPECT_THAT(RowsOf(mSave, "Stage"), testing::ElementsAre("6"));
    EXPECT_FALSE(fs::exists(mData / "save.db.damaged"));
}

TEST_P(HeldSave, ALongerHoldStopsTheGameAndRenamesNothing) {
    const std::set<std::string> names = NamesIn(mData);
    {
        const OtherProgram other(mSave, kLongHold);
        EXPECT_THAT(StartFailure(mData),
                    testing::HasSubstr(mSave.string() + " is in use by another program"));
        EXPECT_FALSE(other.IsDone()) << "the game gave up only after its wait";
    }
    EXPECT_EQ(NamesIn(mData), names);
    EXPECT_THAT(RowsOf(mSave, "Backup"), testing::ElementsAre("1"));
    Player player({}, {.DataFolder = mData});
    EXPECT_EQ(UserData::Stage(), 5);
}

TEST(SaveAmongOthers, AHoldWhileThePlayerPlaysDelaysTheSaveAndLosesNothing) {
    for (const auto hold : {std::chrono::milliseconds(kMomentsHold), std::chrono::milliseconds(kLongHold)}) {
        SCOPED_TRACE(fmt::format("held for {} ms", hold.count()));
        const ScratchFolder folder;
        Player player({{"Stage", 5}}, {.DataFolder = folder / "data"});
        std::vector<bool> told;
        App().GetStore().OnSavingChanged.Add([&](bool saving) { told.push_back(saving); });
        player.OpenLevel();
        const OtherProgram other(folder / "data/save.db", hold);
        player.TakeLongestFrame();
        player.SolveLevel();
        AwaitRealTime(
            [&] {
                player.Frames();
                return other.IsDone();
            },
            "the other program");
        player.Wait(3);
        EXPECT_LT(player.TakeLongestFrame(), kLongestFrame) << "a frame waited for the other program";
        EXPECT_THAT(RowsOf(folder / "data/save.db", "Stage"), testing::ElementsAre("6"));
        EXPECT_THAT(RowsOf(folder / "data/save.db", "Backup"), testing::ElementsAre("1"));
        const bool heldForLong = hold > Store::kBusyWait;
        EXPECT_EQ(player.Log().Contains("is in use by another program"), heldForLong);
        EXPECT_EQ(player.Log().Contains("Cannot save the game"), heldForLong);
        // The player hears of a hold when the log does: a moment's is no failure.
        const std::vector<bool> toldOfLongHold{false, true};
        EXPECT_EQ(told, heldForLong ? toldOfLongHold : std::vector<bool>());
        EXPECT_FALSE(player.Log().Contains("damaged"));
    }
}

TEST(SaveAmongOthers, AWinMadeDuringAHoldIsInTheSaveOnceTheGameFlushes) {
    struct Flush {
        const char* What;
        std::chrono::milliseconds Hold;
        bool Closes;
    };
    const std::vector<Flush> flushes{
        {"the game is closed during a moment's hold", kMomentsHold, true},
        {"the game is closed within a second's hold", 1s, true},
        {"the window loses its focus within a second's hold", 1s, false},
    };
    for (const Flush& flush : flushes) {
        SCOPED_TRACE(flush.What);
        const ScratchFolder folder;
        const fs::path save = folder / "data/save.db";
        std::optional<OtherProgram> other;
        Player player({{"Stage", 5}}, {.DataFolder = folder / "data"});
        player.OpenLevel();
        other.emplace(save, flush.Hold);
        player.SolveLevel();
        ASSERT_FALSE(other->IsDone()) << "the level took longer than the hold";
        EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
        if (flush.Closes) {
            player.Close();
        } else {
            App().SetFocus(false);
        }
        // What a kill at this moment would leave.
        EXPECT_THAT(RowsOf(save, "Stage"), testing::ElementsAre("6"));
        other.reset();
        EXPECT_THAT(RowsOf(save, "Backup"), testing::ElementsAre("1"));
    }
}

/// Gives a journal's name to a file elsewhere, and a link to it in its place.
void LinkFromElsewhere(const fs::path& journal, const fs::path& elsewhere) {
    fs::rename(journal, elsewhere / journal.filename());
    fs::create_symlink(elsewhere / journal.filename(), journal);
}

TEST(SaveAmongOthers, AJournalThatTheGameDoesNotOwnAloneKeepsWhatCanBeReadOfIt) {
    struct Sharing {
        const char* What;
        std::function<void(const fs::path& data, const fs::path& elsewhere)> Make;
        int Stage;
        int Coin;
        /// Whether the save is set aside, for the game cannot write to it alone.
        bool Shared = true;
    };
    const std::vector<Sharing> cases{
        {"nothing: the journal is the game's alone", [](const fs::path&, const fs::path&) {}, 42, 777, false},
        {"a snapshot by hard links",
         [](const fs::path& data, const fs::path& elsewhere) {
             for (const char* name : {"save.db", "save.db-wal", "save.db-shm"})
                 fs::create_hard_link(data / name, elsewhere / name);
         },
         42, 777},
        {"a second name on the journal",
         [](const fs::path& data, const fs::path& elsewhere) {
             fs::create_hard_link(data / "save.db-wal", elsewhere / "save.db-wal");
         },
         42, 777},
        {"a link at the journal",
         [](const fs::path& data, const fs::path& elsewhere) {
             LinkFromElsewhere(data / "save.db-wal", elsewhere);
         },
         42, 777},
        {"a link at the journal's index",
         [](const fs::path& data, const fs::path& elsewhere) {
             LinkFromElsewhere(data / "save.db-shm", elsewhere);
         },
         42, 777},
        // What the database holds itself is all that can be read.
        {"a pipe at the journal",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "save.db-wal");
             ASSERT_EQ(mkfifo((data / "save.db-wal").c_str(), 0600), 0);
         },
         41, 700},
        {"a link to nowhere at the journal",
         [](const fs::path& data, const fs::path& elsewhere) {
             fs::remove(data / "save.db-wal");
             fs::create_symlink(elsewhere / "nothing", data / "save.db-wal");
         },
         41, 700},
    };
    for (const Sharing& sharing : cases) {
        SCOPED_TRACE(sharing.What);
        const ScratchFolder folder;
        const fs::path data = folder / "data", elsewhere = folder / "elsewhere";
        fs::create_directories(elsewhere);
        StopAfterTheLastCommits(data);
        sharing.Make(data, elsewhere);
        const auto before = Snapshot(elsewhere);
        {
            Player player({}, {.DataFolder = data});
            EXPECT_EQ(UserData::Stage(), sharing.Stage);
            EXPECT_EQ(UserData::Coin(), sharing.Coin);
            EXPECT_FALSE(player.Log().Contains("starts afresh"));
            EXPECT_EQ(player.Log().Contains("save.db.damaged"), sharing.Shared);
            WinAndRestart(player.OpenLevel());
        }
        EXPECT_THAT(RowsOf(data / "save.db", "Stage"),
                    testing::ElementsAre(fmt::to_string(sharing.Stage + 1)));
        EXPECT_EQ(Snapshot(elsewhere), before) << "what the save shares is written";
    }
}

TEST(SaveAmongOthers, AProgramThatOnlyReadsOrWeighsTheSaveChangesNothing) {
    const ScratchFolder folder;
    const fs::path save = folder / "data/save.db";
    PlayUpTo(folder / "data", 5);
    RunSql(save, "ANALYZE");
    sqlite3* reader = nullptr;
    sqlite3_open_v2(save.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        Player player({}, {.DataFolder = folder / "data"});
        WinAndRestart(player.OpenLevel());
        EXPECT_FALSE(player.Log().Contains("damaged"));
        EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_THAT(RowsOf(save, "Stage"), testing::ElementsAre("6"));
}

}  // namespace
}  // namespace quintrel
