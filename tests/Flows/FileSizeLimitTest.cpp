// A level won under a limit on the size of a file, which the system sets for real on this process.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "Data/UserData.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

/// As `ulimit -f` sets it, with SIGXFSZ set aside as the desktop program sets it, until it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : mSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mEarlier);
        const rlimit limit{bytes, mEarlier.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mEarlier);
        std::signal(SIGXFSZ, mSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mEarlier{};
    void (*mSignal)(int);
};

std::string IntegrityOf(const fs::path& save) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
    std::string said = sqlite3_step(check) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                           : sqlite3_errmsg(database);
    sqlite3_finalize(check);
    sqlite3_close(database);
    return said;
}

TEST(FileSizeLimit, ALevelWonWhileTheRoomsCannotBeWrittenIsSavedWhole) {
    // The rooms' content is fetched from this level on, and each of its bundles is larger than the smaller
    // limit, the largest of them than both.
    constexpr int kStage = 15;
    for (const rlim_t kibibytes : {64, 1024}) {
        SCOPED_TRACE(fmt::format("ulimit -f {}", kibibytes));
        const ScratchFolder scratch;
        {
            const FileSizeLimit limit(kibibytes << 10);
            Player player({{"Stage", kStage}}, {.DataFolder = scratch / "data"});
            player.OpenLevel().SolveLevel().Wait(3);
            EXPECT_TRUE(player.Log().Contains("no room to write")) << "no download passed the limit";
        }
        EXPECT_EQ(IntegrityOf(scratch / "data/save.db"), "ok");
        EXPECT_EQ(Player(Save{}, {.DataFolder = scratch / "data"}).Saved(UserData::Stage.Key), kStage + 1);
    }
}

}  // namespace
}  // namespace quintrel
