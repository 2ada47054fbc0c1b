#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Engine/Core/Log.h"
#include "Engine/Services/Store.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

class StoreTest : public testing::Test {
protected:
    std::unique_ptr<Store> Open(std::string_view name = "data") {
        return std::move(*Store::Open(mFolder / name));
    }

    /// What a crash at this moment would leave behind.
    std::unique_ptr<Store> OpenCopy() {
        std::filesystem::remove_all(mFolder / "copy");
        std::filesystem::copy(mFolder / "data", mFolder / "copy");
        return Open("copy");
    }

    ScratchFolder mFolder;
    LogCapture mLog;
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    {
        const auto store = Open();
        store->SetInt("Coin", -7);
        store->SetFloat("Rate", 2);
        store->SetText("x'); DROP TABLE prefs; --", "12");
    }
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Coin"), -7);
    EXPECT_EQ(store->GetFloat("Rate"), 2);
    EXPECT_EQ(store->GetText("x'); DROP TABLE prefs; --"), "12");
    EXPECT_EQ(store->GetInt("Rate", 5), 5);
    EXPECT_EQ(store->GetText("Coin", "none"), "none");
    EXPECT_FALSE(store->Has("Stage"));
}

TEST_F(StoreTest, ASecondCopyIsRefused) {
    const auto first = Open();
    EXPECT_THAT(Store::Open(mFolder / "data").Error(), testing::HasSubstr("already running"));
}

TEST_F(StoreTest, EveryDamagedSaveIsKept) {
    for (const std::string aside : {"save.db.damaged", "save.db.damaged-2"}) {
        mFolder.Write("data/save.db", "this is no database: " + aside);
        Open()->SetInt("Coin", 1);
        EXPECT_EQ(*Files::ReadText(mFolder / "data" / aside), "this is no database: " + aside);
        EXPECT_TRUE(mLog.Contains(aside));
        EXPECT_EQ(Open()->GetInt("Coin"), 1);
    }
}

TEST_F(StoreTest, AFailedCommitSavesNothingAndIsTriedAgain) {
    const auto store = Open();
    sqlite3* other = nullptr;
    sqlite3_open((mFolder / "data/save.db").c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Skin' BEGIN SELECT "
                 "RAISE(FAIL, 'full'); END",
                 nullptr, nullptr, nullptr);
    store->SetInt("Coin", 10);
    store->SetInt("Skin", 2);
    // Said once, however often it is tried again for the same reason.
    for (int frame = 0; frame < 500; ++frame) store->Commit();
    EXPECT_EQ(mLog.Problems().size(), 1u);
    EXPECT_EQ(store->GetInt("Coin"), 10);
    EXPECT_FALSE(OpenCopy()->Has("Coin"));

    sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (int frame = 0; frame < 200; ++frame) store->Commit();
    EXPECT_EQ(OpenCopy()->GetInt("Coin"), 10);
    EXPECT_EQ(OpenCopy()->GetInt("Skin"), 2);
}

}  // namespace
}  // namespace quintrel
