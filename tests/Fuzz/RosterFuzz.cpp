// The saved league roster, as bytes and as the enciphered text that the save holds. A roster that reads
// writes out the same.
#include <bit>

#include "Championship/RobotData.h"
#include "Data/GlobalData.h"
#include "Fuzz/Fuzz.h"
#include "Tools/DataTool.h"

namespace quintrel::fuzz {
namespace {

// The first byte: bit 0 for the saved text, bit 1 for a save of the version before, and the rest for the
// number of robots that the league has.
constexpr std::uint8_t kSavedText = 1;
constexpr std::uint8_t kOlderVersion = 2;
constexpr int kRowCountShift = 2;

bool SameRobot(const RobotData& a, const RobotData& b) {
    return a.id == b.id && a.name == b.name && a.profile == b.profile && a.start_time == b.start_time &&
           a.level_count == b.level_count && a.ball_count == b.ball_count &&
           std::bit_cast<std::uint32_t>(a.increase_time) == std::bit_cast<std::uint32_t>(b.increase_time);
}

}  // namespace

std::vector<Bytes> Seeds() {
    const Roster roster{
        {.id = 0, .name = "Player 12", .profile = 3, .start_time = 133000000000000000},
        {.id = 2, .name = "Zo\xC3\xAB", .level_count = 9, .ball_count = 40, .increase_time = 7.5f}};
    const Bytes written = WriteRoster(roster);
    constexpr std::uint8_t kThreeRows = 3 << kRowCountShift;
    return {Steering(kThreeRows, written), Steering(kThreeRows | kOlderVersion, written),
            Steering(kThreeRows | kSavedText, AsBytes(DataTool::EncryptToString(written)))};
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const auto [choice, rest] = fuzz::Steer({data, size});
    const Bytes bytes =
        choice & fuzz::kSavedText ? DataTool::DecryptToBytes(AsText(rest)) : Bytes(rest.begin(), rest.end());
    const int version = GlobalData::CHAMPIONSHIP_SAVE_VERSION - (choice & fuzz::kOlderVersion ? 1 : 0);
    const int rowCount = choice >> fuzz::kRowCountShift;
    const Result<Roster> roster = ReadRoster(bytes, version, rowCount);
    if (!roster) return 0;

    fuzz::Expect(!roster->empty() && Count(*roster) <= rowCount, "a roster suits its league");
    for (const RobotData& robot : *roster) {
        fuzz::Expect(robot.id >= 0 && robot.id < rowCount, "every robot has a row of the league");
    }
    const Result<Roster> again =
        ReadRoster(WriteRoster(*roster), GlobalData::CHAMPIONSHIP_SAVE_VERSION, rowCount);
    fuzz::Expect(again && std::ranges::equal(*roster, *again, fuzz::SameRobot),
                 "a roster reads back as it was");
    return 0;
}
