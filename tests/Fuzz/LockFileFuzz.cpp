// A room's lock file: Base64 of enciphered JSON. An input is mostly the plain JSON, which this target
// enciphers as the packer does, and now and then the stored text as it is.
#include "Bundles/RoomFormat.h"
#include "Engine/Services/Bundle.h"
#include "Fuzz/Fuzz.h"
#include "Rooms/LockFile.h"
#include "Tools/DataTool.h"

namespace quintrel::fuzz {
namespace {

/// The first byte: bit 0 for a stored text.
constexpr std::uint8_t kStoredText = 1;

bool IsSound(const LockFile& file) {
    const auto isSound = [](const LockFile::Item& item) {
        return item.LockValue >= 0 && item.FxIndex >= 0 && item.FxIndex < RoomFormat::kShimmerCount;
    };
    int effects = Count(file.SceneFxNames);
    for (const LockFile::Item& item : file.Items) effects += Count(item.FxNames);
    return Count(file.Items) <= RoomFormat::kMaxLockItems && effects <= RoomFormat::kMaxEffectNames &&
           std::ranges::all_of(file.Items, isSound);
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& file : FilesEndingIn(ReleaseContent(), "_lock.txt.ab")) {
        const auto bundle = Bundle::FromFile(file);
        const Result<Bytes> stored =
            bundle ? (*bundle)->Read((*bundle)->MainName()) : Failure{bundle.Error()};
        const Result<std::string> plain =
            stored ? DataTool::Decrypt(AsText(*stored)) : Failure{stored.Error()};
        if (plain) seeds.push_back(Steering(0, AsBytes(*plain)));
        if (stored && seeds.size() == 1) seeds.push_back(Steering(kStoredText, *stored));
    }
    seeds.push_back(Steering(
        0, AsBytes(R"([{"type": 0, "name": "lamp", "lock_value": 12, "x": 1.5, "y": -3, "fx_index": 2,
        "fx_name_list": ["glow"]}, {"type": 1, "name": ["dust", "sparks"]}, {"name": "no type"}])")));
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const auto [choice, rest] = fuzz::Steer({data, size});
    const std::string stored =
        choice & fuzz::kStoredText ? std::string(AsText(rest)) : DataTool::Encrypt(AsText(rest));
    // As the room loader reads it.
    const Result<LockFile> file = LockFile::Parse(stored);
    fuzz::Expect(!file || fuzz::IsSound(*file), "a lock file has prices and effects that can be");
    return 0;
}
