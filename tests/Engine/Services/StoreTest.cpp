/*
 * Checks that a store keeps its values through restarts, failed commits and damaged files, using
 * real SQLite databases in a scratch folder. Most tests prepare a save, either through a store or
 * through a separate SQLite connection that plays another program, then open the store and compare
 * its values, the files beside it and the log. A store holds its folder while it lives, so one has
 * to be gone before the same folder is opened again; OpenCopy gets round that by opening a copy.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Services/Store.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

class StoreTest : public testing::Test {
protected:
    std::unique_ptr<Store> Open(std::string_view name = "data") {
        // Dereferences the result unchecked, so it is for saves that are expected to open. A test
        // of a refusal calls Store::Open itself and reads the error.
        return std::move(*Store::Open(mFolder / name));
    }

    /// What a crash at this moment would leave behind.
    std::unique_ptr<Store> OpenCopy() {
        // An earlier copy has to go first, as copying onto existing files is an error. The store
        // under test stays open meanwhile, so the copy holds what has reached the files and not
        // what is merely set in memory.
        std::filesystem::remove_all(mFolder / "copy");
        std::filesystem::copy(mFolder / "data", mFolder / "copy");
        return Open("copy");
    }

    /// A save of the game's own shape that holds these rows, written by another program.
    void WriteSave(std::string_view rows) const {
        std::filesystem::create_directories(mFolder / "data");
        sqlite3* database = nullptr;
        sqlite3_open((mFolder / "data/save.db").c_str(), &database);
        // The value column has no declared type, so SQLite keeps each literal as written: 30.0
        // stays a real and '30' a text. The rows go into the statement as they are and must be
        // valid SQL.
        const std::string sql =
            fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES {}", rows);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    /// What a file of the folder holds, or that it is not there.
    std::string TextOf(std::string_view name) const {
        const Result<std::string> text = Files::ReadText(mFolder / name);
        return text ? *text : "(not there)";
    }

    ScratchFolder mFolder;
    LogCapture mLog;
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    {
        // Nothing calls Commit here: the end of the block closes the store, which has to save the
        // values and free the folder for the next one.
        const auto store = Open();
        store->SetInt("Coin", -7);
        store->SetFloat("Rate", 2);
        // Pasted into a statement, this key would end it and drop the table; it has to come back
        // as an ordinary key.
        store->SetText("x'); DROP TABLE prefs; --", "12");
    }
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Coin"), -7);
    EXPECT_EQ(store->GetFloat("Rate"), 2);
    EXPECT_EQ(store->GetText("x'); DROP TABLE prefs; --"), "12");
    EXPECT_FALSE(store->Has("Stage"));
}

TEST_F(StoreTest, ANumberOfAnotherStorageClassReadsAsTheNumberAsked) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    constexpr float kFallback = -1;
    WriteSave(
        "('real', 30.0), ('half', 2.5), ('below', -2.5), ('big', 3000000000), ('small', -3000000000), "
        "('huge', 1e300), ('endless', 9e999), ('text', '30'), ('decimal', '30.25'), ('word', 'thirty'), "
        "('spaced', ' 30'), ('blob', x'1e'), ('none', NULL)");
    const auto store = Open();
    // Reals round to the nearest int with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    // What lies beyond the range stops at its end: 3000000000 gives the greatest int, and an
    // endless value the greatest finite float. Text counts as a number if it reads as one. The
    // word falls back for numbers only, the blob and the null for text too.
    const std::vector<std::tuple<const char*, int, float, std::string>> cases{
        {"real", 30, 30, "30"},
        {"half", 3, 2.5f, "2.5"},
        {"below", -3, -2.5f, "-2.5"},
        {"big", kMost, 3e9f, "3000000000"},
        {"small", kLeast, -3e9f, "-3000000000"},
        {"huge", kMost, std::numeric_limits<float>::max(), "1e+300"},
        {"endless", kMost, std::numeric_limits<float>::max(), "inf"},
        {"text", 30, 30, "30"},
        {"decimal", 30, 30.25f, "30.25"},
        {"word", 7, kFallback, "thirty"},
        {"spaced", 30, 30, " 30"},
        {"blob", 7, kFallback, "-"},
        {"none", 7, kFallback, "-"},
    };
    for (const auto& [key, asInt, asFloat, asText] : cases) {
        // No row holds 7 or -1, so either of them in a result can only be the fallback.
        EXPECT_EQ(store->GetInt(key, 7), asInt) << key;
        EXPECT_EQ(store->GetFloat(key, kFallback), asFloat) << key;
        EXPECT_EQ(store->GetText(key, "-"), asText) << key;
    }
}

TEST_F(StoreTest, ACommitCutShortInTheOlderJournalIsUndoneAndTheSaveKept) {
    WriteSave("('Coin', 1)");
    const std::filesystem::path save = mFolder / "data/save.db";
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    // A cache of one page spills the changes to the database before the commit.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 2; WITH RECURSIVE n(i) AS "
                           "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO prefs SELECT "
                           "'Filler' || i, randomblob(100) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // What a kill at this moment leaves behind.
    std::filesystem::copy(mFolder / "data", mFolder / "cut");
    // The copy is already taken, so this merely lets the connection close in good order.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Without a journal beside it the copy would not be a commit cut short, and the checks below
    // would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(mFolder / "cut/save.db-journal"));

    // The old value shows that the journal was played back, not thrown away. This store is gone at
    // the end of the statement, so the folder can be opened again below.
    EXPECT_EQ(Open("cut")->GetInt("Coin"), 1);
    EXPECT_FALSE(mLog.Contains("damaged"));
    EXPECT_FALSE(Open("cut")->Has("Filler1"));
}

TEST_F(StoreTest, ASecondCopyIsRefused) {
    const auto first = Open();
    EXPECT_THAT(Store::Open(mFolder / "data").Error(), testing::HasSubstr("already running"));
}

/// A folder below `root` whose save's path is that many bytes long.
std::filesystem::path FolderForSaveOf(const std::filesystem::path& root, std::size_t length) {
    constexpr std::size_t kLongestName = 200;
    const std::size_t folderLength = length - std::string_view("/save.db").size();
    std::filesystem::path folder = root;
    // The 1 is for the separator. With a root of 50 bytes and a length of 308, the folder needs
    // 300: the first name takes 200 and brings it to 251, the second takes 48 and ends at 300. If
    // a single byte were missing no name would fit and the folder would stay one short, which the
    // caller's check of the size catches.
    while (folder.native().size() + 1 < folderLength) {
        folder /= std::string(std::min(kLongestName, folderLength - folder.native().size() - 1), 'a');
    }
    return folder;
}

TEST_F(StoreTest, APathTooLongForTheSaveIsRefusedWithItsLengthAndLimit) {
    // SQLite's limit leaves room for the name of the older journal.
    const std::size_t limit = sqlite3_vfs_find(nullptr)->mxPathname - std::string_view("-journal").size();
    const std::filesystem::path longest = FolderForSaveOf(mFolder / "fits", limit);
    ASSERT_EQ((longest / "save.db").native().size(), limit);
    (*Store::Open(longest))->SetInt("Coin", 3);
    EXPECT_EQ((*Store::Open(longest))->GetInt("Coin"), 3);

    // One byte more than the path that has just worked, so the two together pin the limit exactly.
    const std::filesystem::path beyond = FolderForSaveOf(mFolder / "beyond", limit + 1);
    const Result<std::unique_ptr<Store>> refused = Store::Open(beyond);
    EXPECT_THAT(refused.Error(), testing::HasSubstr(fmt::format("is {} bytes long", limit + 1)));
    EXPECT_THAT(refused.Error(), testing::HasSubstr(fmt::format("may be {} at most", limit)));
    EXPECT_FALSE(std::filesystem::exists(beyond)) << "nothing is made for a save that cannot be kept";
}

TEST_F(StoreTest, EveryDamagedSaveIsKept) {
    // The rounds share a folder: the second finds the first name taken by the first round's file
    // and has to use the next one.
    for (const std::string aside : {"save.db.damaged", "save.db.damaged-2"}) {
        mFolder.Write("data/save.db", "this is no database: " + aside);
        // The store lives for this statement only, so the new save is written and closed before
        // the checks.
        Open()->SetInt("Coin", 1);
        EXPECT_EQ(*Files::ReadText(mFolder / "data" / aside), "this is no database: " + aside);
        EXPECT_TRUE(mLog.Contains(aside));
        EXPECT_EQ(Open()->GetInt("Coin"), 1);
    }
}

TEST_F(StoreTest, ASetAsideReplacesNoJournalOfAnOlderOne) {
    // Only a journal bears the older name, with no save beside it. The name still counts as taken,
    // or the new journal would overwrite this one, so the link and its journal both move to
    // "damaged-2".
    mFolder.Write("data/save.db.damaged-wal", "the journal of an older save");
    mFolder.Write("data/save.db-wal", "a journal");
    std::filesystem::create_symlink(mFolder / "nowhere", mFolder / "data/save.db");
    Open()->SetInt("Coin", 1);
    EXPECT_EQ(TextOf("data/save.db.damaged-wal"), "the journal of an older save");
    EXPECT_FALSE(Files::Exists(mFolder / "data/save.db.damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink(mFolder / "data/save.db.damaged-2"));
    EXPECT_EQ(TextOf("data/save.db.damaged-2-wal"), "a journal");
    EXPECT_EQ(Open()->GetInt("Coin"), 1);
}

TEST_F(StoreTest, TheJournalsOfASaveThatCannotMoveStayWithIt) {
    if (geteuid() != 0) GTEST_SKIP() << "pinning the save in place with a mount takes root";
    const std::filesystem::path save = mFolder.Write("data/save.db", "a save");
    mFolder.Write("data/save.db-wal", "its journal");
    std::filesystem::create_directory(mFolder / "data/save.db-shm");
    // Nothing can be renamed over a mount point, nor can a mount point be renamed.
    const std::filesystem::path pin = mFolder.Write("pin", "a save");
    ASSERT_EQ(mount(pin.c_str(), save.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    const Result<std::unique_ptr<Store>> store = Store::Open(mFolder / "data");
    // Comes before the checks and with no assertion in between, so the mount is lifted whatever
    // the store answered and the scratch folder can be cleared.
    umount2(save.c_str(), MNT_DETACH);
    EXPECT_THAT(store.Error(), testing::HasSubstr("cannot set"));
    EXPECT_EQ(TextOf("data/save.db-wal"), "its journal");
    EXPECT_TRUE(std::filesystem::is_directory(mFolder / "data/save.db-shm"));
    EXPECT_FALSE(Files::Exists(mFolder / "data/save.db.damaged-wal"));
}

TEST_F(StoreTest, AFailedCommitSavesNothingAndIsTriedAgain) {
    const auto store = Open();
    sqlite3* other = nullptr;
    sqlite3_open((mFolder / "data/save.db").c_str(), &other);
    // RAISE(FAIL) stops the statement but leaves the transaction open with its earlier changes, so
    // keeping Coin out of the save when Skin is refused is up to the store.
    sqlite3_exec(other,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Skin' BEGIN SELECT "
                 "RAISE(FAIL, 'full'); END",
                 nullptr, nullptr, nullptr);
    store->SetInt("Coin", 10);
    store->SetInt("Skin", 2);
    // Said once, however often it is tried again for the same reason.
    for (int frame = 0; frame < 500; ++frame) store->Commit();
    EXPECT_EQ(mLog.Problems().size(), 1u);
    // The value stays readable from the store although it has not reached the save.
    EXPECT_EQ(store->GetInt("Coin"), 10);
    EXPECT_FALSE(OpenCopy()->Has("Coin"));

    sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The loop does not wait between calls, so 200 of them have to outlast the rest that follows a
    // failure.
    for (int frame = 0; frame < 200; ++frame) store->Commit();
    EXPECT_EQ(OpenCopy()->GetInt("Coin"), 10);
    EXPECT_EQ(OpenCopy()->GetInt("Skin"), 2);
}

TEST_F(StoreTest, ACommitThatFindsTheSaveHeldIsTriedAgainAFewFramesLater) {
    const auto store = Open();
    sqlite3* other = nullptr;
    sqlite3_open((mFolder / "data/save.db").c_str(), &other);
    // Takes the write lock at once, so the commit below finds the save held; the lock is gone
    // again before the loop starts.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("Coin", 10);
    store->Commit();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Neither at the next frame, which would spin while the hold lasts, nor after the long rest of a
    // failure: within a tenth of a second of frames.
    constexpr int kFramesInATenth = 6;
    int commits = 0;
    // The copy is looked at before each call, so the count is the number of commits it took after
    // the held one. The bound of 1000 ends the loop if the value never arrives.
    while (!OpenCopy()->Has("Coin") && commits < 1000) {
        store->Commit();
        ++commits;
    }
    // A count of 1 would mean a new try at the very next frame; 7 is the most allowed, six frames
    // of rest and the commit that succeeds.
    EXPECT_GT(commits, 1);
    EXPECT_LE(commits, kFramesInATenth + 1);
    EXPECT_FALSE(mLog.Contains("Cannot save")) << "a moment's hold is no failure";
}

}  // namespace
}  // namespace quintrel
