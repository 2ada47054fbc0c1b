// The line form of the bundle index. Every input is read after the form's header.
#include "Fuzz/IndexCheck.h"
#include "Tools/Parse.h"

namespace quintrel::fuzz {
namespace {

constexpr std::string_view kHeader = "ABDT\r\n";

}  // namespace

std::vector<Bytes> Seeds() {
    // Records as lines: path, full name, short name, MD5, save flag, size, kind, dependencies, a spare line.
    return {
        ToBytes(
            "Assets/Rooms/Den.prefab\r\nden.prefab.ab\r\nden.prefab\r\n0123456789abcdef0123456789abcdef\r\n"
            "1\r\n5000\r\n2\r\n2\r\nshared.txt.ab\r\nden.png.ab\r\n\r\n"
            "Assets/Rooms/Den.png\r\nden.png.ab\r\nden.png\r\nfedcba9876543210fedcba9876543210\r\n"
            "0\r\n120\r\n1\r\n1\r\nshared.txt.ab\r\n\r\n"
            "Assets/Shared.txt\nshared.txt.ab\nshared.txt\nabc\n0\n1\n4\n0\n\n"),
        ToBytes("a\rloop.ab\rloop\rx\r0\r0\r3\r1\rloop.ab\r\r")};
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    std::string index(fuzz::kHeader);
    index.append(AsText({data, size}));
    // Any line may be a name.
    const std::string lines = ReplaceAll(AsText({data, size}), "\r", "\n");
    std::vector<std::string> names;
    for (const std::string_view line : Split(lines, '\n')) names.emplace_back(line);
    fuzz::CheckIndex(AsBytes(index), names);
    return 0;
}
