/*
 * Serves the contents of one opened bundle and tracks who still needs it. Entries are loaded
 * through a chain of this bundle and those it depends on, and templates are built into nodes that
 * become owners. AddDependency raises a count in the other record, which Dispose lowers again,
 * while owners sit in a list of weak handles. A record is unused only when both are empty and its
 * minimum lifetime has passed.
 */
#include "Bundles/AssetBundleInfo.h"

#include "Bundles/RoomTree.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Tools/Parse.h"

namespace quintrel {

AssetBundleInfo::AssetBundleInfo(const AssetBundleData& data, std::shared_ptr<const Bundle> bundle)
    : bundleName(ToLower(data.fullName)),
      mShortName(data.shortName),
      mClosesAfterMainObject(data.compositeType == AssetBundleExportType::Root),
      mBundle(std::move(bundle)) {}

// The one try is spent only when the record is ready and its bundle open, so an earlier call does
// not use it up.
const BundleAsset& AssetBundleInfo::mainObject() {
    // An entry that cannot be loaded would fail again, and say so again.
    if (isReady && mBundle && !std::exchange(mTriedMainObject, true)) {
        mMainObject = LoadEntry(mBundle->MainName(), mShortName);
        // From here on LoadEntry answers empty for this record, and that holds even if the main
        // object failed to load.
        if (mClosesAfterMainObject) mBundle.reset();
    }
    return mMainObject;
}

BundleAsset AssetBundleInfo::LoadEntry(std::string_view entry, std::string_view kindName) const {
    if (!mBundle || !mBundle->Contains(entry)) return {};
    BundleChain chain;
    CollectBundles(chain);
    const Result<BundleAsset> asset = LoadBundleAsset(chain, entry, kindName);
    if (asset) return *asset;
    LogWarning("Cannot load {} of {}: {}", entry, bundleName, asset.Error());
    return {};
}

void AssetBundleInfo::CollectBundles(BundleChain& chain) const {
    if (!mBundle || std::ranges::find(chain, mBundle) != chain.end()) return;
    chain.push_back(mBundle);
    for (const auto& dependency : mDeps) dependency->CollectBundles(chain);
}

const BundleAsset& AssetBundleInfo::Require(const Entity& user) {
    Retain(user);
    return mainObject();
}

const BundleAsset& AssetBundleInfo::Require(const Component& component, bool autoBindObject) {
    return autoBindObject ? Require(component.GetNode()) : Require(component);
}

Node* AssetBundleInfo::Instantiate(bool enable) {
    // A template is data, so one that failed to build would fail again, and say so again.
    if (mUnbuildable) return nullptr;
    const std::shared_ptr<const SceneTemplate> recipe = CacheObject();
    Node* copy = Build(recipe, enable);
    // Having no template is not remembered, since a call before isReady gets none and a later one
    // may.
    mUnbuildable = recipe && !copy;
    return copy;
}

Node* AssetBundleInfo::Instantiate(Vec2 position, float rotation, bool enable) {
    Node* copy = Instantiate(enable);
    if (!copy) return nullptr;
    copy->SetWorldPosition(position);
    copy->Rotation = rotation;
    return copy;
}

Node* AssetBundleInfo::LoadSubAsset(std::string_view name) {
    return Build(AssetAs<SceneTemplate>(LoadEntry(name, name)), true);
}

Node* AssetBundleInfo::Build(const std::shared_ptr<const SceneTemplate>& recipe, bool enable) {
    if (!recipe) return nullptr;
    Node* copy = nullptr;
    World& world = App().GetWorld();
    // Name, active state and owner are set inside Build, before the copy's creation steps run.
    world.Build([&] {
        const Result<Node*> built = BuildRoomTree(*recipe, world.SceneRoot());
        if (!built) return LogWarning("Cannot build {}: {}", recipe->Name, built.Error());
        copy = *built;
        copy->Name = recipe->Name;
        copy->SetActive(enable);
        Retain(*copy);
    });
    return copy;
}

void AssetBundleInfo::AddDependency(const AssetBundleInfoPtr& target) {
    // A dependency that failed to load may come as null. Taking a repeated one only once matches
    // the single Release in Dispose.
    if (!target || std::ranges::find(mDeps, target) != mDeps.end()) return;
    mDeps.push_back(target);
    target->Retain();
}

void AssetBundleInfo::Retain(const Entity& owner) {
    // Dropping the old handle first lists an owner once, so one Release undoes several Retains.
    Release(owner);
    mReferences.emplace_back(&owner);
}

void AssetBundleInfo::Release(const Entity& owner) {
    std::erase_if(mReferences, [&](const auto& reference) { return reference.Get() == &owner; });
}

int AssetBundleInfo::UpdateReference() {
    std::erase_if(mReferences, [](const auto& reference) { return !reference; });
    return Count(mReferences);
}

void AssetBundleInfo::ResetLifeTime() {
    if (isReady) mReadyTime = App().Time();
}

bool AssetBundleInfo::isUnused() {
    // With mReadyTime at 10, the record is still kept at second 15, as 5 > 5 is false.
    return isReady && mRefCount <= 0 && UpdateReference() == 0 && App().Time() - mReadyTime > minLifeTime;
}

void AssetBundleInfo::Dispose() {
    mBundle.reset();
    for (const auto& dependency : std::exchange(mDeps, {})) dependency->Release();
    mReferences.clear();
    // Moved out first, the handler runs once at most and stays alive while it runs, though it
    // makes the loader drop its pointer to this record.
    Call(std::exchange(onUnloaded, {}));
}

}  // namespace quintrel
