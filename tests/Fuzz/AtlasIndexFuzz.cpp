// The index of an atlas: JSON of pages and of the sprites on them, as the game's own resources and every
// room's scene bring it. What reads is cut from its pages only, and a page is decoded only at the size
// that the index declares for it.
#include "Bundles/RoomFormat.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Services/Bundle.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {
namespace {

/// Every page reads as this picture, which is decoded at once, so that decoding stays cheap.
constexpr Vec2i kPageSize{4, 2};

const Bytes& PagePng() {
    static const Bytes png =
        Picture{kPageSize, Bytes(std::size_t{kPageSize.x} * kPageSize.y * Picture::kChannels, 0x80)}
            .EncodePng();
    return png;
}

bool IsWithin(float value, float low, float high) {
    return value >= low && value <= high;
}

/// A sprite is cut from its page alone, and its borders fit inside it.
bool IsSound(const SpriteFrame& sprite) {
    const Rect& uv = sprite.Uv;
    const Vec2 size = sprite.Size;
    const Insets& border = sprite.Border;
    const bool onPage = IsWithin(uv.Min.x, 0, 1) && IsWithin(uv.Max.x, uv.Min.x, 1) &&
                        IsWithin(uv.Max.y, 0, 1) && IsWithin(uv.Min.y, uv.Max.y, 1);
    const bool sized =
        IsWithin(size.x, 0, Atlas::kMaxSpriteSide) && IsWithin(size.y, 0, Atlas::kMaxSpriteSide);
    return onPage && sized && border.Left >= 0 && border.Right >= 0 && border.Top >= 0 &&
           border.Bottom >= 0 && border.Left + border.Right <= size.x && border.Top + border.Bottom <= size.y;
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    // The game's own atlases: each index beside its pages.
    for (const auto& file : std::filesystem::directory_iterator(PackedAssets() / "Atlas")) {
        if (file.path().extension() != ".png") seeds.push_back(ReadSeed(file.path()));
    }
    // Those of the rooms, among the entries of their scenes' bundles.
    for (const auto& file : FilesEndingIn(ReleaseContent(), ".ab")) {
        const auto bundle = Bundle::FromFile(file);
        for (const std::string& name : bundle ? (*bundle)->Names() : std::vector<std::string>{}) {
            if (!name.ends_with(".atlas")) continue;
            if (Result<Bytes> index = (*bundle)->Read(name, RoomFormat::kMaxAtlasIndexBytes))
                seeds.push_back(std::move(*index));
        }
    }
    seeds.push_back(ToBytes(R"({"pages": [{"file": "p", "size": [4, 2]}], "sprites": {
        "whole": {"page": 0, "rect": [0, 0, 4, 2], "size": [40, 20], "border": [10, 5, 10, 5]},
        "half": {"page": 0, "rect": [2, 1, 2, 1], "size": [2.5, 1.5]}}})"));
    std::erase_if(seeds, [](const Bytes& seed) { return seed.empty(); });
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const auto readPage = [](const std::string&) -> Result<Bytes> { return fuzz::PagePng(); };
    const Result<Atlas> atlas = Atlas::Parse(AsText({data, size}), readPage);
    if (!atlas) return 0;
    for (const TextureRef& page : atlas->Pages()) {
        const bool isDeclared = page->Size == fuzz::kPageSize;
        fuzz::Expect(static_cast<bool>(page->Load()) == isDeclared,
                     "a page is decoded only at its declared size");
    }
    for (const auto& [name, sprite] : atlas->Sprites())
        fuzz::Expect(fuzz::IsSound(*sprite), "a sprite is cut from its page and holds its borders");
    return 0;
}
