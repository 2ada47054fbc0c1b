// What the flows of the save do to its file from outside the game: as another program with SQLite,
// and as a reader of what is left on the disk.
#pragma once

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Data/UserData.h"
#include "Support/Player.h"

namespace quintrel {

inline void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// As a program that is killed after these statements leaves the file: its last commits are still in
/// the journal, and the database lacks them.
inline void RunSqlAndStop(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// As a program that is killed in the middle of these statements leaves a file in the older journal mode:
/// the database holds some of their changes, and its journal what they replaced.
inline void RunSqlAndCutShort(const std::filesystem::path& file, const char* sql) {
    namespace fs = std::filesystem;
    const std::string cut = file.string() + ".cut";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // A cache of one page spills every change to the file before the commit.
    const std::string statements = fmt::format("PRAGMA cache_size = 1; BEGIN; {}", sql);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    fs::copy_file(file, cut);
    fs::copy_file(file.string() + "-journal", cut + "-journal");
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    fs::rename(cut, file);
    fs::rename(cut + "-journal", file.string() + "-journal");
}

/// A save with 41 levels won, whose last commits, the 42nd and 777 coins, are still in its journal, as
/// a kill leaves them.
inline void StopAfterTheLastCommits(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    RunSql(data / "save.db",
           "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
           "INSERT INTO prefs VALUES('Stage', 41), ('Coin', 700)");
    RunSqlAndStop(data / "save.db", "INSERT OR REPLACE INTO prefs VALUES('Stage', 42), ('Coin', 777)");
    ASSERT_TRUE(std::filesystem::exists(data / "save.db-wal") &&
                std::filesystem::exists(data / "save.db-shm"));
}

/// Each row that the file holds for the key, as text; every key with none.
inline std::vector<std::string> RowsOf(const std::filesystem::path& file, const char* key = nullptr) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, key ? "SELECT value FROM prefs WHERE key = ?" : "SELECT key FROM prefs", -1,
                       &select, nullptr);
    if (key) sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    std::vector<std::string> rows;
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    sqlite3_close(database);
    return rows;
}

inline std::set<std::string> KeysOf(const std::filesystem::path& file) {
    const std::vector<std::string> keys = RowsOf(file);
    return {keys.begin(), keys.end()};
}

/// What the file holds; nothing when there is none.
inline std::string BytesOf(const std::filesystem::path& file) {
    const Result<std::string> bytes = Files::ReadText(file);
    return bytes ? *bytes : std::string();
}

/// The names in a folder.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

/// A save that the game itself has made by winning the level before `stage`.
inline void PlayUpTo(const std::filesystem::path& data, int stage) {
    Player player({{"Stage", stage - 1}}, {.DataFolder = data});
    player.OpenLevel().SolveLevel().Wait(3);
}

/// Wins the level on the board, and starts again.
inline void WinAndRestart(Player& player) {
    const int won = UserData::Stage();
    player.SolveLevel().Wait(3).Restart();
    EXPECT_EQ(UserData::Stage(), won + 1);
}

}  // namespace quintrel
