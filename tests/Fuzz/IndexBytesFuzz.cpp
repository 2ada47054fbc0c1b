// The byte form of the bundle index. Every input is read after the form's magic.
#include "Fuzz/IndexCheck.h"
#include "Tools/Binary.h"

namespace quintrel::fuzz {
namespace {

constexpr std::string_view kMagic = AssetBundleDataBinaryReader::kMagic;
/// A longer name table is refused anyway; this is only where the names to look up are taken from.
constexpr std::uint32_t kMostNames = 4096;

/// The full names: the index's table of names, read on its own.
std::vector<std::string> TableOfNames(ByteView input) {
    BinaryReader reader(input);
    std::vector<std::string> names(std::min(reader.Read<std::uint32_t>(), kMostNames));
    for (std::string& name : names) {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = reader.Read<std::uint8_t>();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) break;
        }
        name = AsText(reader.ReadBytes(length));
    }
    return names;
}

}  // namespace

std::vector<Bytes> Seeds() {
    using namespace std::string_literals;
    Bytes built = BuiltIndex();
    if (built.size() > kMagic.size()) built.erase(built.begin(), built.begin() + kMagic.size());
    // Names A and B; one record: path, full name B, short name b, MD5, flag, size 256, Root, depends on B.
    return {built,
            ToBytes("\2\0\0\0\1A\1B\4path\1\0\0\0\1b\3sum\1\0\0\0\0\1\0\0\0\0\0\0\2\0\0\0\1\0\0\0\1\0\0\0"s)};
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    Bytes index(fuzz::kMagic.begin(), fuzz::kMagic.end());
    index.insert(index.end(), data, data + size);
    fuzz::CheckIndex(index, fuzz::TableOfNames({data, size}));
    return 0;
}
