// Saves that were edited, damaged or swapped behind the game's back. None may strand the player, or
// let the game play on while nothing that is won can be saved.
#include "Championship/ChampionshipData.h"
#include "Flows/SaveFiles.h"
#include "Support/FolderSnapshot.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

// What names the case when a check fails. Make gets the path of save.db and may put other files
// beside it; the folder must exist already, as SQLite makes a file but no folder.
struct Tampering {
    const char* What;
    std::function<void(const fs::path& save)> Make;
};

TEST(TamperedSave, ATableOfAnotherShapeIsSetAsideAndTheGameSavesAsItShould) {
    const std::vector<Tampering> cases{
        {"no key", [](const fs::path& save) { RunSql(save, "CREATE TABLE prefs(key TEXT, value)"); }},
        {"a number for a key",
         [](const fs::path& save) { RunSql(save, "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)"); }},
        {"strict types",
         [](const fs::path& save) {
             // A strict INTEGER column refuses text that is not a number, so such a value could
             // not be saved.
             RunSql(save, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT");
         }},
        {"a view",
         [](const fs::path& save) {
             // SQLite refuses an INSERT into a view that has no INSTEAD OF trigger, though reading
             // from it works.
             RunSql(
                 save,
                 "CREATE TABLE kept(k TEXT, v); CREATE VIEW prefs AS SELECT k AS key, v AS value FROM kept");
         }},
        {"a view without end",
         [](const fs::path& save) {
             // The recursion has no end and none of its rows passes the filter, so a SELECT from
             // this view would never return. The game has to notice that it is a view before it
             // reads from it.
             RunSql(save,
                    "CREATE VIEW prefs AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                    "SELECT 'Coin' AS key, i AS value FROM n WHERE i < 0");
         }},
        {"a folder for the journal's index",
         [](const fs::path& save) {
             // RunSql closes the database, which clears its journal and index away, so the name is
             // free for the folder. SQLite then cannot open its index there, and the journal mode
             // stored in the file needs one.
             RunSql(save, "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
             fs::create_directory(save.string() + "-shm");
         }},
    };
    for (const Tampering& tampering : cases) {
        SCOPED_TRACE(tampering.What);
        const ScratchFolder folder;
        fs::create_directories(folder / "data");
        tampering.Make(folder / "data/save.db");
        {
            // The player lives in a block of its own, so that the game has let go of the save
            // before the test reads the files.
            Player player({}, {.DataFolder = folder / "data"});
            EXPECT_TRUE(player.Log().Contains("save.db.damaged"));
            WinAndRestart(player.OpenLevel());
            EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
        }
        // One row and no more: in a table without a key, INSERT OR REPLACE would add a row at each
        // save. The new save began at level 1, so one win makes it 2.
        EXPECT_THAT(RowsOf(folder / "data/save.db", "Stage"), testing::ElementsAre("2"));
        EXPECT_TRUE(fs::exists(folder / "data/save.db.damaged")) << "the tampered save is kept";
    }
}

/// Rebuilds the game's table under another definition, with every row that it had.
std::string Redefined(std::string_view table) {
    // The old table is moved away first to free its name. Key and value are named in the INSERT
    // because a generated column takes no value, and the rows must already satisfy the new
    // definition or the copy fails.
    return fmt::format(
        "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs{}; INSERT INTO prefs(key, value) SELECT key, "
        "value FROM old; DROP TABLE old",
        table);
}

/// Another program that runs these statements on the save.
std::function<void(const fs::path& save)> Sql(std::string statements) {
    // The statements are captured by value, since the function runs long after the argument is
    // gone.
    return [statements](const fs::path& save) { RunSql(save, statements.c_str()); };
}

TEST(TamperedSave, ASchemaThatCouldRefuseOrRewriteAWriteIsSetAsideWithEveryKey) {
    // Each save stands at level 5 when it is changed and the win writes 6. The checks for less
    // than 6 therefore accept the rows that are there and refuse just that write.
    const std::vector<Tampering> cases{
        {"a trigger that refuses the level",
         Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Stage' BEGIN SELECT RAISE(ABORT, "
             "'no'); END")},
        {"a trigger that deletes each new row",
         Sql("CREATE TRIGGER undo AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key = NEW.key; END")},
        {"a trigger elsewhere",
         Sql("CREATE TABLE seen(x); CREATE TRIGGER wipe AFTER INSERT ON seen BEGIN DELETE FROM prefs; END")},
        {"a check on the value",
         Sql(Redefined("(key TEXT PRIMARY KEY, value CHECK (key <> 'Stage' OR value < 6))"))},
        // INSERT OR REPLACE deletes every other row that holds the same value.
        {"a unique index on the value",
         Sql("DELETE FROM prefs WHERE rowid NOT IN (SELECT min(rowid) FROM prefs GROUP BY value);"
             "CREATE UNIQUE INDEX once ON prefs(value)")},
        {"another index", Sql("CREATE INDEX by_value ON prefs(value)")},
        {"a foreign key", Sql("CREATE TABLE kinds(name TEXT PRIMARY KEY);" +
                              Redefined("(key TEXT PRIMARY KEY, value REFERENCES kinds(name))"))},
        {"a generated column with a check",
         Sql(Redefined(
             "(key TEXT PRIMARY KEY, value, stage AS (iif(key = 'Stage', value, 0)) CHECK (stage < 6))"))},
        {"keys of any case", Sql(Redefined("(key TEXT PRIMARY KEY COLLATE NOCASE, value)"))},
        {"a second name in another folder",
         [](const fs::path& save) {
             // The save is moved out and linked back, so one file has two names. A write through
             // either name would change both, while SQLite names the journal after the path that
             // was opened.
             const fs::path elsewhere = save.parent_path().parent_path() / "elsewhere/save.db";
             fs::create_directories(elsewhere.parent_path());
             fs::rename(save, elsewhere);
             fs::create_hard_link(elsewhere, save);
         }},
    };
    for (const Tampering& tampering : cases) {
        SCOPED_TRACE(tampering.What);
        const ScratchFolder folder;
        const fs::path data = folder / "data";
        PlayUpTo(data, 5);
        tampering.Make(data / "save.db");
        // Taken before the game starts, to compare with what it leaves. In the cases without a
        // second name, the file elsewhere reads as empty both times.
        const std::set<std::string> keys = KeysOf(data / "save.db");
        const std::string bytes = BytesOf(data / "save.db");
        const std::string elsewhere = BytesOf(folder / "elsewhere/save.db");
        {
            Player player({}, {.DataFolder = data});
            EXPECT_TRUE(player.Log().Contains("save.db.damaged"));
            WinAndRestart(player.OpenLevel());
            EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
        }
        EXPECT_THAT(RowsOf(data / "save.db", "Stage"), testing::ElementsAre("6"));
        std::vector<std::string> lost;
        // Both sets are sorted, as set_difference requires. It gives the keys that were there
        // before and are now missing; keys that the game has added do not matter.
        std::ranges::set_difference(keys, KeysOf(data / "save.db"), std::back_inserter(lost));
        EXPECT_THAT(lost, testing::IsEmpty()) << "of " << keys.size() << " keys";
        // Compared inside EXPECT_TRUE, so that a failure does not print whole databases.
        EXPECT_TRUE(BytesOf(data / "save.db.damaged") == bytes) << "the tampered save is kept as it was";
        EXPECT_TRUE(BytesOf(folder / "elsewhere/save.db") == elsewhere) << "the file elsewhere is written";
    }
}

TEST(TamperedSave, ADatabaseOfAnotherProgramIsSetAsideAsItWas) {
    const std::vector<Tampering> cases{
        {"in the older journal mode", Sql("CREATE TABLE other(x); INSERT INTO other VALUES(1)")},
        {"with its last commits in its journal",
         [](const fs::path& save) {
             RunSql(save, "PRAGMA journal_mode = WAL; CREATE TABLE other(x)");
             // This row is in the journal alone, so setting aside the database without its journal
             // would lose it.
             RunSqlAndStop(save, "INSERT INTO other VALUES(1)");
         }},
        {"with a commit cut short in its journal",
         [](const fs::path& save) {
             RunSql(save, "CREATE TABLE other(x)");
             // 2000 rows of 100 random bytes make some 200 kB, far more than the cache of one page
             // holds, so changes reach the database before the commit. Opening it for reading and
             // writing would roll them back and alter the file that has to be kept as it was.
             RunSqlAndCutShort(
                 save,
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO other SELECT randomblob(100) FROM n");
         }},
        {"with the game's table among its own",
         Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Stage', 8);"
             "CREATE TABLE other(x)")},
    };
    for (const Tampering& tampering : cases) {
        SCOPED_TRACE(tampering.What);
        const ScratchFolder folder;
        const fs::path data = folder / "data";
        fs::create_directories(data);
        tampering.Make(data / "save.db");
        const auto before = Snapshot(data);
        {
            Player player({}, {.DataFolder = data});
            // The win and the restart make the game write its new save and open it again, which
            // must not touch the files set aside.
            WinAndRestart(player.OpenLevel());
        }
        const auto after = Snapshot(data);
        for (const auto& [name, entry] : before) {
            // The index of the journal is rebuilt by every reader.
            if (name.ends_with("-shm")) continue;
            // The suffix moves behind the new name: save.db-wal becomes save.db.damaged-wal, and
            // save.db itself has none. SQLite finds a journal by the name of its database, so the
            // two must be renamed alike.
            const std::string aside = "save.db.damaged" + name.substr(std::string_view("save.db").size());
            // A missing file gives a text of its own, so the check fails with the file's name
            // where at() would throw.
            EXPECT_EQ(after.contains(aside) ? after.at(aside) : "(not there)", entry) << aside;
        }
    }
}

TEST(TamperedSave, ASaveThatIsALinkIsNeverFollowed) {
    for (const bool throughALinkedHome : {false, true}) {
        for (const bool leadsToAFile : {false, true}) {
            SCOPED_TRACE(leadsToAFile ? "a link to a save elsewhere" : "a link to nothing");
            SCOPED_TRACE(throughALinkedHome ? "in a home folder that is a link" : "in a plain folder");
            const ScratchFolder folder;
            fs::create_directories(folder / "elsewhere");
            fs::create_directories(folder / "real/data");
            // A link higher up in the path is an ordinary setup and has to work; only the save
            // itself may not be a link.
            if (throughALinkedHome) fs::create_directory_symlink(folder / "real", folder / "home");
            const fs::path data = folder / (throughALinkedHome ? "home/data" : "real/data");
            if (leadsToAFile)
                RunSql(folder / "elsewhere/save.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
            // The link is made even when nothing is at its end. Opening the save through it would
            // then create a database elsewhere, which the comparison of the names there would
            // show.
            fs::create_symlink(folder / "elsewhere/save.db", data / "save.db");
            const std::set<std::string> elsewhere = NamesIn(folder / "elsewhere");
            const std::string bytes = BytesOf(folder / "elsewhere/save.db");
            {
                Player player({}, {.DataFolder = data});
                WinAndRestart(player.OpenLevel());
            }
            EXPECT_EQ(NamesIn(folder / "elsewhere"), elsewhere);
            EXPECT_TRUE(BytesOf(folder / "elsewhere/save.db") == bytes) << "the file elsewhere is written";
            EXPECT_FALSE(fs::is_symlink(folder / "real/data/save.db"));
            // The link itself is moved aside, not the file that it leads to.
            EXPECT_TRUE(fs::is_symlink(folder / "real/data/save.db.damaged"));
            EXPECT_THAT(RowsOf(folder / "real/data/save.db", "Stage"), testing::ElementsAre("2"));
        }
    }
}

TEST(TamperedSave, ANumberOutOfItsRangeReadsAsItsNearestEnd) {
    // Each number fits an int, so it is the range of its key that is at stake and not an overflow:
    // -5 reads as 1, and 9 as 3.
    Player player({{"Stage", -5},
                   {"RoomID", 0},
                   {"ShowRoomID", 2'000'000'000},
                   {"DifficultyLevel", 9},
                   {"PlayerLevel", -3}});
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(UserData::RoomID(), 1);
    EXPECT_EQ(UserData::ShowRoomID(), UserData::kMostRoomID);
    EXPECT_EQ(UserData::DifficultyLevel(), 3);
    EXPECT_EQ(ChampionshipData::PlayerLevel(), ChampionshipData::kLowestTier);
    player.OpenLevel();
    EXPECT_TRUE(player.Sees("Level 1"));
    WinAndRestart(player);
    // The win counts on from the level that was read, 1 + 1 = 2, and not from the stored -5, which
    // would give -4.
    EXPECT_EQ(Player::Saved("Stage"), 2);
    EXPECT_FALSE(player.Log().Contains("Cannot find level data"));
}

TEST(TamperedSave, ANumberOfAnotherStorageClassReadsAsANumber) {
    constexpr int kLast = std::numeric_limits<int>::max();
    struct Case {
        const char* Stored;
        const char* Shown;
        /// After the level is won.
        int Next;
    };
    // The column has no declared type, so SQLite keeps each value in the class in which it is
    // written. A real and a text of digits read as 30, and 3000000000 as the largest int. A blob
    // and a word give no usable number, and the game shows level 1.
    const std::vector<Case> cases{
        {"30.0", "Level 30", 31}, {"'30'", "Level 30", 31},   {"3000000000", "Level 2147483647", kLast},
        {"x'1e'", "Level 1", 2},  {"'thirty'", "Level 1", 2},
    };
    for (const auto& [stored, shown, next] : cases) {
        SCOPED_TRACE(stored);
        const ScratchFolder folder;
        fs::create_directories(folder / "data");
        RunSql(folder / "data/save.db",
               fmt::format(
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Stage', {})",
                   stored)
                   .c_str());
        Player player({}, {.DataFolder = folder / "data"});
        player.OpenLevel();
        EXPECT_TRUE(player.Sees(shown));
        // WinAndRestart does not fit here, as it expects one level more: at the largest int the
        // level has to stay, since adding one would overflow.
        player.SolveLevel().Wait(3).Restart();
        EXPECT_EQ(UserData::Stage(), next);
        EXPECT_FALSE(player.Log().Contains("Cannot find level data"));
    }
}

}  // namespace
}  // namespace quintrel
