// What a bundle can hold: a text, a picture or a scene template. All three are data, and all three
// stay usable after their bundle has been released.
#pragma once

#include <variant>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Services/Bundle.h"
#include "Engine/Services/Json.h"

namespace quintrel {

/// A bundle first, then those that it depends on.
using BundleChain = std::vector<std::shared_ptr<const Bundle>>;

struct TextAsset {
    std::string Text;
};

/// A tree of scene objects, as a JSON document, and the way to the files that it names.
struct SceneTemplate {
    /// The document's "name"; failing that, that of its entry up to the first dot.
    std::string Name;
    Json Document;
    BundleChain Bundles;

    /// The entry of that name in the first of the bundles that has one; it fails beyond `limit` bytes.
    Result<Bytes> Read(std::string_view entry, std::size_t limit) const;
};

/// The middle one is a Sprite.
using BundleAsset = std::variant<std::monostate, std::shared_ptr<const TextAsset>,
                                 std::shared_ptr<const SpriteFrame>, std::shared_ptr<const SceneTemplate>>;

/// Loads an entry of the chain's first bundle. The ending of `kindName` says as what: ".png" is a
/// picture, ".prefab" a scene template and any other a text. Each kind has its bound in RoomFormat, and an
/// entry beyond it is not read.
Result<BundleAsset> LoadBundleAsset(const BundleChain& bundles, std::string_view entry,
                                    std::string_view kindName);

/// Null unless the asset is a T: a TextAsset, a SpriteFrame or a SceneTemplate.
template <class T>
std::shared_ptr<const T> AssetAs(const BundleAsset& asset) {
    const auto* found = std::get_if<std::shared_ptr<const T>>(&asset);
    return found ? *found : nullptr;
}

}  // namespace quintrel
