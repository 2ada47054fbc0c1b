/*
 * Turns an entry of a bundle into an asset, with the ending of the kind name choosing both the
 * size limit and the conversion. LoadBundleAsset reads the bytes, then hands them to ToPicture or
 * ToTemplate or wraps them as a text. A template takes the bundle chain with it, so that
 * SceneTemplate::Read can fetch further files later.
 */
#include "Bundles/BundleAsset.h"

#include "Bundles/RoomFormat.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

/// By the kind of the main object: what the game needs of it.
std::size_t LargestEntry(std::string_view kindName) {
    using namespace RoomFormat;
    if (kindName.ends_with(".png")) return kMaxPngBytes;
    if (kindName.ends_with(".prefab")) return kMaxSceneBytes;
    return kindName.ends_with(kLockFileEnding) ? kMaxLockFileBytes : kMaxTableBytes;
}

/// Not decoded until it is first drawn, and so held to its bound by the size that its header gives.
Result<BundleAsset> ToPicture(std::string name, Bytes png) {
    const Result<Vec2i> size = Picture::SizeOfPng(png);
    if (!size) return Failure{size.Error()};
    // The bound is on the area, not on either side: 1600 x 600 is 960,000 pixels and passes, 1200
    // x 900 is 1,080,000 and fails.
    if (!SaturatingSize::Of(size->x, size->y).IsWithin(RoomFormat::kMaxMapPicturePixels))
        return Fail("{} is {} x {}, more than the map can show", name, size->x, size->y);
    auto page =
        std::make_shared<Texture>(Texture{*size, [png = std::move(png)] { return Picture::DecodePng(png); }});
    return BundleAsset(std::make_shared<const SpriteFrame>(SpriteFrame{
        .Name = std::move(name), .Page = std::move(page), .Uv = {{0, 1}, {1, 0}}, .Size = *size}));
}

Result<BundleAsset> ToTemplate(std::string name, std::string_view text, const BundleChain& bundles) {
    Result<Json> document = ParseJson(text);
    if (!document) return Failure{document.Error()};
    // A "name" that is not a string is passed over, and the entry's name stands.
    if (const auto own = document->find("name"); own != document->end() && own->is_string()) name = *own;
    return BundleAsset(
        std::make_shared<const SceneTemplate>(SceneTemplate{std::move(name), std::move(*document), bundles}));
}

}  // namespace

Result<Bytes> SceneTemplate::Read(std::string_view entry, std::size_t limit) const {
    for (const auto& bundle : Bundles) {
        // The first bundle that has the entry decides: if reading it fails there, later bundles
        // are not tried.
        if (bundle->Contains(entry)) return bundle->Read(entry, limit);
    }
    return Fail("{} needs {}, which none of its bundles has", Name, entry);
}

Result<BundleAsset> LoadBundleAsset(const BundleChain& bundles, std::string_view entry,
                                    std::string_view kindName) {
    // The chain must not be empty. Its dependencies are not searched for the entry itself.
    Result<Bytes> bytes = bundles.front()->Read(entry, LargestEntry(kindName));
    if (!bytes) return Failure{bytes.Error()};
    // "lobby.prefab.txt" becomes "lobby"; a name without a dot is kept whole.
    std::string name(entry.substr(0, entry.find('.')));
    if (kindName.ends_with(".png")) return ToPicture(std::move(name), std::move(*bytes));
    const std::string_view text = Files::WithoutByteOrderMark(AsText(*bytes));
    if (kindName.ends_with(".prefab")) return ToTemplate(std::move(name), text, bundles);
    return BundleAsset(std::make_shared<const TextAsset>(TextAsset{std::string(text)}));
}

}  // namespace quintrel
