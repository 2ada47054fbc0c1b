// Saves that were edited, damaged or swapped behind the game's back. None may strand the player, or
// let the game play on while nothing that is won can be saved.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Championship/ChampionshipData.h"
#include "Data/UserData.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Each row that the file holds for the key, as text.
std::vector<std::string> RowsOf(const fs::path& file, const char* key) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    std::vector<std::string> rows;
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    sqlite3_close(database);
    return rows;
}

/// Wins the level on the board, and starts again.
void WinAndRestart(Player& player) {
    const int won = UserData::Stage();
    player.SolveLevel().Wait(3).Restart();
    EXPECT_EQ(UserData::Stage(), won + 1);
}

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
             RunSql(save, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT");
         }},
        {"a view",
         [](const fs::path& save) {
             RunSql(
                 save,
                 "CREATE TABLE kept(k TEXT, v); CREATE VIEW prefs AS SELECT k AS key, v AS value FROM kept");
         }},
        {"a folder for the journal's index",
         [](const fs::path& save) {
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
            Player player({}, {.DataFolder = folder / "data"});
            EXPECT_TRUE(player.Log().Contains("save.db.damaged"));
            WinAndRestart(player.OpenLevel());
            EXPECT_FALSE(player.Log().Contains("Cannot save the game"));
        }
        EXPECT_THAT(RowsOf(folder / "data/save.db", "Stage"), testing::ElementsAre("2"));
        EXPECT_TRUE(fs::exists(folder / "data/save.db.damaged")) << "the tampered save is kept";
    }
}

TEST(TamperedSave, ASaveThatIsALinkIsNeverFollowed) {
    for (const bool leadsToAFile : {false, true}) {
        SCOPED_TRACE(leadsToAFile ? "a link to a save elsewhere" : "a link to nothing");
        const ScratchFolder folder;
        fs::create_directories(folder / "elsewhere");
        fs::create_directories(folder / "data");
        if (leadsToAFile)
            RunSql(folder / "elsewhere/save.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        fs::create_symlink(folder / "elsewhere/save.db", folder / "data/save.db");
        const auto before = fs::directory_iterator(folder / "elsewhere");
        const std::vector<fs::directory_entry> elsewhere(fs::begin(before), fs::end(before));
        {
            Player player({}, {.DataFolder = folder / "data"});
            WinAndRestart(player.OpenLevel());
        }
        const auto after = fs::directory_iterator(folder / "elsewhere");
        EXPECT_EQ(std::vector<fs::directory_entry>(fs::begin(after), fs::end(after)), elsewhere);
        EXPECT_FALSE(fs::is_symlink(folder / "data/save.db"));
        EXPECT_TRUE(fs::is_symlink(folder / "data/save.db.damaged"));
        EXPECT_THAT(RowsOf(folder / "data/save.db", "Stage"), testing::ElementsAre("2"));
    }
}

TEST(TamperedSave, ANumberOutOfItsRangeReadsAsItsNearestEnd) {
    Player player({{"Stage", -5}, {"RoomID", 0}, {"DifficultyLevel", 9}, {"PlayerLevel", -3}});
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(UserData::RoomID(), 1);
    EXPECT_EQ(UserData::DifficultyLevel(), 3);
    EXPECT_EQ(ChampionshipData::PlayerLevel(), ChampionshipData::kLowestTier);
    player.OpenLevel();
    EXPECT_TRUE(player.Sees("Level 1"));
    WinAndRestart(player);
    EXPECT_EQ(Player::Saved("Stage"), 2);
    EXPECT_FALSE(player.Log().Contains("Cannot find level data"));
}

}  // namespace
}  // namespace quintrel
