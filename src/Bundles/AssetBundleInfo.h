// One opened bundle. It hands out what the bundle holds, and knows who still needs it: other bundles
// by a count, and owners by weak handles. The manager releases it once nobody does.
#pragma once

#include "Bundles/AssetBundleData.h"
#include "Bundles/BundleAsset.h"
#include "Engine/Core/Node.h"

namespace quintrel {

class AssetBundleInfo;
using AssetBundleInfoPtr = std::shared_ptr<AssetBundleInfo>;
/// Null stands for a load that failed.
using LoadAssetCompleteHandler = std::function<void(const AssetBundleInfoPtr&)>;

class AssetBundleInfo {
public:
    /// Seconds for which it is kept after a request, needed or not.
    static constexpr float minLifeTime = 5;

    /// `bundle` is null for a file that is no bundle; such a record has no main object.
    AssetBundleInfo(const AssetBundleData& data, std::shared_ptr<const Bundle> bundle);

    /// The full name, in lower case.
    const std::string bundleName;
    bool isReady = false;
    Action onUnloaded;

    // What it holds. T is TextAsset, SpriteFrame (which answers a Sprite) or SceneTemplate, and the
    // answer is null for anything else. The main object's kind is the ending of the bundle's short name.

    /// The first entry, loaded on first use. One that fails to load is tried once, and logged once.
    const BundleAsset& mainObject();
    template <class T>
    std::shared_ptr<const T> RequireNoRetain() {
        return AssetAs<T>(mainObject());
    }
    std::shared_ptr<const SceneTemplate> CacheObject() { return RequireNoRetain<SceneTemplate>(); }

    /// These make the user an owner.
    const BundleAsset& Require(const Entity& user);
    const BundleAsset& Require(const Component& component, bool autoBindObject);
    template <class T>
    std::shared_ptr<const T> Require(const Entity& user) {
        return RetainIfFound(RequireNoRetain<T>(), user);
    }
    /// Another entry, while the bundle is open.
    template <class T>
    std::shared_ptr<const T> LoadAsset(const Entity& user, std::string_view name) {
        return RetainIfFound(AssetAs<T>(LoadEntry(name, name)), user);
    }

    /// Builds the scene template at the top of the scene. The copy is an owner. Null when the main object
    /// is no template, or cannot be built, which is tried once.
    Node* Instantiate(bool enable = true);
    Node* Instantiate(Vec2 position, float rotation, bool enable = true);
    /// The same for another entry.
    Node* LoadSubAsset(std::string_view name);

    // Who needs it

    void AddDependency(const AssetBundleInfoPtr& target);
    void Retain() { ++mRefCount; }
    void Release() { --mRefCount; }
    void Retain(const Entity& owner);
    void Release(const Entity& owner);
    int refCount() const { return mRefCount; }
    /// Forgets the owners that have died, and answers how many are left.
    int UpdateReference();
    void ResetLifeTime();
    bool isUnused();
    /// Closes the bundle and lets go of its dependencies. What was loaded from it stays usable.
    void Dispose();

private:
    template <class Pointer>
    Pointer RetainIfFound(Pointer asset, const Entity& user) {
        if (asset) Retain(user);
        return asset;
    }

    BundleAsset LoadEntry(std::string_view entry, std::string_view kindName) const;
    void CollectBundles(BundleChain& chain) const;
    Node* Build(const std::shared_ptr<const SceneTemplate>& recipe, bool enable);

    std::string mShortName;
    bool mClosesAfterMainObject;
    std::shared_ptr<const Bundle> mBundle;
    BundleAsset mMainObject;
    bool mTriedMainObject = false;
    bool mUnbuildable = false;
    double mReadyTime = 0;
    int mRefCount = 0;
    std::vector<AssetBundleInfoPtr> mDeps;
    std::vector<Weak<const Entity>> mReferences;
};

}  // namespace quintrel
