// The scene of a downloaded room: a JSON tree of sprites, clips and effects over the atlases of the
// content's own bundles. A tree that fails leaves nothing behind; one that builds runs a few frames.
#include "Bundles/RoomTree.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {
namespace {

/// Long enough for clips to loop and effects to emit.
constexpr float kFrameTime = 0.4f;
constexpr int kFrames = 2;

/// Every scene and atlas bundle of the content, read once.
const BundleChain& ContentBundles() {
    static const BundleChain chain = [] {
        BundleChain bundles;
        for (const std::string_view kind : {".prefab.ab", ".atlas.ab"}) {
            for (const auto& file : FilesEndingIn(ReleaseContent(), kind)) {
                if (auto bundle = Bundle::FromFile(file)) bundles.push_back(std::move(*bundle));
            }
        }
        return bundles;
    }();
    return chain;
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& bundle : ContentBundles()) {
        if (!bundle->MainName().ends_with(".prefab")) continue;
        if (Result<Bytes> scene = bundle->Read(bundle->MainName())) seeds.push_back(std::move(*scene));
    }
    seeds.push_back(ToBytes(R"({"name": "den", "atlases": ["room_effects.atlas"], "children": [
        {"name": "glow", "position": [1.5, -2], "clips": {"Idle": [
            {"target": "glow", "property": "alpha", "keys": [[0, 0], [0.5, 1], [1, 0]], "linear": true}]},
         "autoplay": "Idle"}]})"));
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    fuzz::Quiet();
    Application& app = fuzz::HeadlessApp();
    Result<Json> document = ParseJson(AsText({data, size}));
    if (!document) return 0;
    const SceneTemplate recipe{"fuzz", std::move(*document), fuzz::ContentBundles()};
    Node& parent = app.GetWorld().SceneRoot();
    const Result<Node*> room = BuildRoomTree(recipe, parent);
    if (room) {
        for (int frame = 0; frame < fuzz::kFrames; ++frame) app.RunFrame(fuzz::kFrameTime);
        (*room)->Destroy();
    } else {
        fuzz::Expect(
            std::ranges::none_of(parent.Children(), [](const auto& child) { return child->IsActiveSelf(); }),
            "a tree that fails leaves nothing active");
    }
    app.RunFrame(0);
    fuzz::Expect(parent.Children().empty(), "a tree that fails does not outlive the frame");
    return 0;
}
