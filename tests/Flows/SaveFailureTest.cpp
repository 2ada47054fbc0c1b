// A data folder whose disk stops taking the game's writes while it plays: the player is told once, the
// game plays on, and what is won while it lasts is saved once the disk takes writes again.
#include <unistd.h>

#include <fstream>

#include "Engine/Services/Store.h"
#include "Flows/SaveFiles.h"
#include "Support/FailingDisk.h"
#include "Support/Process.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr std::string_view kNotSaved = "Your progress cannot be saved.\nThe game keeps trying.";
constexpr std::string_view kSavedAgain = "Your progress is saved again";

/// What the store has told the game of its saving, in order.
std::vector<bool>& Told() {
    static std::vector<bool> told;
    told.clear();
    App().GetStore().OnSavingChanged.Add([](bool saving) { told.push_back(saving); });
    return told;
}

/// Wins the level on the board, whose win cannot be saved, then the next one.
void WinTwoLevelsUnsaved(Player& player) {
    player.SolveLevel().WaitFor(kNotSaved);
    player.Wait(3).OpenLevel().SolveLevel().Wait(3);
    EXPECT_FALSE(player.Sees(kNotSaved)) << "told again of the same failure";
}

TEST(SaveFailure, ADiskThatTheKernelTurnsReadOnlyDuringALevelIsToldOnceAndTheGamePlaysOn) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a disk takes root";
    const ScratchFolder scratch;
    const FailingDisk disk(scratch / "disk");
    ASSERT_TRUE(disk.IsMounted()) << "mkfs.ext4 and a loop device are needed";
    const fs::path save = scratch / "disk/data/save.db";
    Player player({{"Stage", 5}}, {.DataFolder = scratch / "disk/data"});
    const std::vector<bool>& told = Told();

    player.OpenLevel();
    ASSERT_TRUE(disk.Fail());
    WinTwoLevelsUnsaved(player);
    EXPECT_THAT(told, ElementsAre(false));
    EXPECT_THAT(App().GetStore().Unsaved(), testing::Optional(testing::HasSubstr("disk I/O error")));
    EXPECT_THAT(RowsOf(save, "Stage"), ElementsAre("5"));
}

/// Runs the test that is running in a process of its own, with the writes to its data folder failing with
/// EIO for as long as the file `trigger` exists. Answers what it printed.
std::string RunWithFailingWrites(const fs::path& data, const fs::path& trigger) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    Process child(
        fmt::format("env FAILING_WRITES_FOLDER='{}' FAILING_WRITES_TRIGGER='{}' LD_PRELOAD='{}' "
                    "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 '{}' --gtest_filter='{}.{}'",
                    data.string(), trigger.string(), QUINTREL_FAILING_WRITES,
                    fs::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name()));
    EXPECT_EQ(child.Wait(), 0);
    return child.Output();
}

TEST(SaveFailure, WritesThatFailWithAnIoErrorAreToldAndEveryWinIsSavedWhenTheyComeBack) {
    const char* const failing = std::getenv("FAILING_WRITES_FOLDER");
    if (!failing) {
        const ScratchFolder folder;
        fs::create_directories(folder / "data");
        const fs::path data = fs::canonical(folder / "data");
        const std::string output = RunWithFailingWrites(data, folder / "failing");
        EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test")) << output;
        EXPECT_THAT(RowsOf(data / "save.db", "Stage"), ElementsAre("7")) << "the save is whole";
        return;
    }
    const fs::path data = failing;
    const fs::path trigger = std::getenv("FAILING_WRITES_TRIGGER");
    Player player({{"Stage", 5}}, {.DataFolder = data});
    const std::vector<bool>& told = Told();

    player.OpenLevel();
    std::ofstream(trigger) << "now";
    WinTwoLevelsUnsaved(player);
    EXPECT_TRUE(player.Log().Contains("disk I/O error"));
    EXPECT_THAT(RowsOf(data / "save.db", "Stage"), ElementsAre("5"));

    fs::remove(trigger);
    player.WaitFor(kSavedAgain);
    EXPECT_THAT(told, ElementsAre(false, true));
    EXPECT_THAT(RowsOf(data / "save.db", "Stage"), ElementsAre("7"));
    EXPECT_EQ(App().GetStore().Unsaved(), std::nullopt);
}

}  // namespace
}  // namespace quintrel
