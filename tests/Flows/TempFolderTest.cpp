// The system's temp folder is no part of the save: whatever TMPDIR names, a save that can be read is read,
// and what reading it takes lies in the data folder.
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Services/Store.h"
#include "Flows/SaveFiles.h"
#include "Support/SmallDisk.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

/// Names another temp folder for as long as it lives.
class TempFolderNamed {
public:
    explicit TempFolderNamed(const fs::path& folder) {
        if (const char* now = std::getenv("TMPDIR")) mBefore = now;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TempFolderNamed() {
        if (mBefore) {
            setenv("TMPDIR", mBefore->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TempFolderNamed(const TempFolderNamed&) = delete;
    TempFolderNamed& operator=(const TempFolderNamed&) = delete;

private:
    std::optional<std::string> mBefore;
};

/// Writes to the disk until it has no room left.
void Fill(const fs::path& disk) {
    std::FILE* file = std::fopen((disk / "filler").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
    }
    std::fclose(file);
}

/// A save of 42 levels and 777 coins in the older journal mode, beside the rollback journal of a commit
/// that another program began and never finished.
void CutShortInTheOlderJournal(const fs::path& data) {
    fs::create_directories(data);
    RunSql(data / "save.db",
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Stage', 42), ('Coin', "
           "777)");
    RunSqlAndCutShort(
        data / "save.db",
        "UPDATE prefs SET value = 1; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 2000) INSERT INTO prefs SELECT 'Filler' || i, randomblob(100) FROM n");
    ASSERT_TRUE(fs::exists(data / "save.db-journal"));
}

/// A save whose last commits, 42 levels and 777 coins, are in a journal that also has a name elsewhere.
void JournalWithASecondName(const fs::path& data) {
    StopAfterTheLastCommits(data);
    fs::create_directories(data.parent_path() / "elsewhere");
    fs::create_hard_link(data / "save.db-wal", data.parent_path() / "elsewhere/save.db-wal");
}

bool HoldsACopy(const fs::path& data) {
    return std::ranges::any_of(NamesIn(data),
                               [](const std::string& name) { return name.starts_with("save.db.reading"); });
}

// The store is what reads the save as the game starts; the test's own helpers need a temp folder.
TEST(TempFolder, ASaveThatTakesACopyToReadIsReadWhateverTheTempFolderIs) {
    const ScratchFolder folder;
    const bool isRoot = geteuid() == 0;
    std::optional<SmallDisk> fullDisk, dataDisk;
    if (isRoot) {
        fullDisk.emplace(folder / "full", "64k");
        ASSERT_TRUE(fullDisk->IsMounted()) << std::strerror(errno);
        Fill(folder / "full");
        // A disk with room for the save and its copy, and far less than the room that downloads leave it.
        dataDisk.emplace(folder / "small", "2m");
        ASSERT_TRUE(dataDisk->IsMounted()) << std::strerror(errno);
    } else {
        std::cout << "Without root, the temp folder and the data folder on small disks are left out\n";
    }
    fs::create_directories(folder / "usual");
    folder.Write("file", "not a folder");
    struct Setting {
        const char* What;
        fs::path Temp;
        fs::path Data;
    };
    std::vector<Setting> settings{
        {"a temp folder that is missing", folder / "missing", folder / "a/data"},
        {"a temp folder that is a file", folder / "file", folder / "b/data"},
    };
    if (isRoot) {
        settings.push_back({"a temp folder on a full disk", folder / "full", folder / "c/data"});
        settings.push_back({"the data folder on a small disk", folder / "usual", folder / "small/d/data"});
    }
    const std::vector<std::pair<const char*, void (*)(const fs::path&)>> saves{
        {"a journal with a second name", JournalWithASecondName},
        {"a commit cut short in the older journal", CutShortInTheOlderJournal},
    };
    for (const Setting& setting : settings) {
        for (const auto& [what, make] : saves) {
            SCOPED_TRACE(fmt::format("{}, {}", setting.What, what));
            const fs::path data = setting.Data / what;
            make(data);
            const LogCapture log;
            {
                const TempFolderNamed temp(setting.Temp);
                const auto store = Store::Open(data);
                ASSERT_TRUE(store) << store.Error();
                EXPECT_EQ((*store)->GetInt("Stage"), 42);
                EXPECT_EQ((*store)->GetInt("Coin"), 777);
                EXPECT_FALSE((*store)->Has("Filler1")) << "the commit cut short is undone";
            }
            EXPECT_FALSE(log.Contains("starts afresh"));
            EXPECT_FALSE(HoldsACopy(data));
        }
    }
}

TEST(TempFolder, WhatAStartKilledDuringItsCopyLeftIsClearedByTheNext) {
    const ScratchFolder folder;
    const fs::path data = folder / "data";
    JournalWithASecondName(data);
    // As a kill leaves it: the database copied, its journal begun.
    fs::create_directories(data / "save.db.reading-Q3xv8a");
    fs::copy_file(data / "save.db", data / "save.db.reading-Q3xv8a/save.db");
    folder.Write("data/save.db.reading-Q3xv8a/save.db-wal", "half a jour");
    // A link by that name is removed as a name: what it leads to stays.
    fs::create_directories(folder / "outside");
    folder.Write("outside/kept", "kept");
    fs::create_directory_symlink(folder / "outside", data / "save.db.reading-Lk0000");
    {
        Player player({}, {.DataFolder = data});
        EXPECT_EQ(UserData::Stage(), 42);
        EXPECT_FALSE(HoldsACopy(data));
    }
    EXPECT_EQ(BytesOf(folder / "outside/kept"), "kept");
}

}  // namespace
}  // namespace quintrel
