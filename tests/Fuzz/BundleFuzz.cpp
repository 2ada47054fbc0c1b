// The bundle file: a zip whose first entry is its main object. Every entry is loaded as the game would load
// it, as a text, a picture or a scene template, and the index is read when the bundle carries one.
//
// An input that is no zip is the entries of a bundle that this target writes itself, so that what they
// hold gets past the zip's checksums: the parts between kEntryBreak bytes take the names of kEntryNames.
#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/BundleAsset.h"
#include "Bundles/BundleNames.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Services/Files.h"
#include "Fuzz/IndexCheck.h"
#include "Tools/Parse.h"

namespace quintrel::fuzz {
namespace {

/// The content's own bundles of up to this size are seeds; the larger ones hold mostly pictures.
constexpr std::uintmax_t kLargestSeed = 32 << 10;
/// A bundle holds a few entries; a thousand names only repeat the same work.
constexpr int kMostEntries = 64;

constexpr std::string_view kZipMagic = "PK";
constexpr char kEntryBreak = '\x1D';
constexpr std::array<std::string_view, 4> kEntryNames{"room.png", "room.prefab", BundleNames::kIndexEntry,
                                                      "words.txt"};

Result<Bytes> WrittenBundle(ByteView input) {
    std::vector<BundleEntry> entries;
    for (const std::string_view part : Split(AsText(input), kEntryBreak)) {
        const std::size_t index = entries.size();
        const std::string_view name = kEntryNames[index % kEntryNames.size()];
        entries.push_back({index < kEntryNames.size() ? std::string(name) : fmt::format("{}_{}", index, name),
                           Bytes(part.begin(), part.end())});
    }
    return Bundle::Write(entries);
}

std::string Joined(const std::vector<Bytes>& entries) {
    std::string joined;
    for (const Bytes& entry : entries) joined.append(AsText(entry)).push_back(kEntryBreak);
    joined.pop_back();
    return joined;
}

void LoadEntry(const BundleChain& chain, const std::string& name) {
    const Result<BundleAsset> asset = LoadBundleAsset(chain, name, name);
    if (!asset) return;
    // A picture is decoded when it is first drawn.
    if (const auto frame = AssetAs<SpriteFrame>(*asset)) {
        const Result<Bytes> png = chain.front()->Read(name);
        Expect(png && Picture::SizeOfPng(*png), "a picture that loaded has a size");
        const Result<Picture> picture = Picture::DecodePng(*png);
        Expect(!picture || Vec2(picture->Size) == frame->Size, "a picture is as large as its header says");
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& file : FilesEndingIn(ReleaseContent(), ".ab")) {
        const Result<std::uintmax_t> size = Files::Size(file);
        if (size && *size <= kLargestSeed) seeds.push_back(ReadSeed(file));
    }
    const Picture dot{{2, 1}, Bytes(2 * 4, 0xC0)};
    const Bytes scene = ToBytes(R"({"name": "room", "children": []})");
    const Result<Bytes> made = Bundle::Write(
        {{"room.prefab", scene}, {"room.png", dot.EncodePng()}, {"words.txt", ToBytes("\xEF\xBB\xBFwords")}});
    if (made) seeds.push_back(*made);
    const Picture opaque{{3, 2}, Bytes(3 * 2 * 4, 0xFF)};
    seeds.push_back(ToBytes(Joined({dot.EncodePng(), scene, BuiltIndex(), ToBytes("words")})));
    seeds.push_back(ToBytes(Joined({opaque.EncodeOpaquePng()})));
    std::erase_if(seeds, [](const Bytes& seed) { return seed.empty(); });
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const ByteView input{data, size};
    const Result<Bytes> bytes = AsText(input).starts_with(fuzz::kZipMagic) ? Bytes(input.begin(), input.end())
                                                                           : fuzz::WrittenBundle(input);
    if (!bytes) return 0;
    auto bundle = Bundle::FromBytes(*bytes);
    if (!bundle) return 0;
    fuzz::Expect(!(*bundle)->Names().empty(), "a bundle has a main object");
    const BundleChain chain{std::shared_ptr<const Bundle>(std::move(*bundle))};
    const std::vector<std::string>& names = chain.front()->Names();
    for (int index = 0; index < std::min(Count(names), fuzz::kMostEntries); ++index) {
        fuzz::LoadEntry(chain, names[index]);
    }
    if (chain.front()->Contains(BundleNames::kIndexEntry)) {
        static_cast<void>(AssetBundleDataReader::FromBundle(Bundle::FromBytes(*bytes)));
    }
    return 0;
}
