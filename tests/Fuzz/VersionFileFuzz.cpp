// The content server's version file, for this version of the app and for one that it does not list.
#include "Download/ContentVersion.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& file : FilesEndingIn(ReleaseContent(), "VersionData.txt"))
        seeds.push_back(ReadSeed(file));
    seeds.push_back(
        ToBytes("\xEF\xBB\xBF{\"version\": -3, \"version_dic\": {\"1.0.0\": \"7\", \"base\": \"x\"}}"));
    seeds.push_back(ToBytes(R"({"version": 18446744073709551615, "version_dic": ["base"]})"));
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    for (const std::string appVersion : {"1.0.0", "9.9"}) {
        static_cast<void>(ContentVersion::Parse(AsText({data, size}), appVersion));
    }
    return 0;
}
