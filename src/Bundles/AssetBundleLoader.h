// A loader takes one bundle from "asked for" to "open": first its dependencies, then, when the manager's
// queue gets to it, its own file. It stays with the manager and answers later requests too.
#pragma once

#include <filesystem>
#include <variant>

#include "Bundles/AssetBundleInfo.h"
#include "Engine/Services/Files.h"

namespace quintrel {

class AssetBundleManager;
class AssetBundleLoader;
using LoaderPtr = std::shared_ptr<AssetBundleLoader>;

enum class LoadState { State_None, State_Loading, State_Error, State_Complete };

class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    explicit AssetBundleLoader(AssetBundleManager& manager);
    virtual ~AssetBundleLoader() = default;

    virtual void Start() = 0;
    /// The manager's queue calls this.
    virtual void LoadBundle() {}

    /// Loaded or failed.
    bool isComplete() const {
        return mState == LoadState::State_Error || mState == LoadState::State_Complete;
    }
    const AssetBundleInfoPtr& bundleInfo() const { return mBundleInfo; }

    int prority() const { return mPrority; }
    /// Dependencies with a lower one are raised to it.
    void SetPrority(int prority);
    /// Higher priorities first, then the older loader.
    bool GoesBefore(const AssetBundleLoader& other) const;

    /// The handler is called once, at the next completion.
    void addOnComplete(LoadAssetCompleteHandler handler);
    /// Takes those handlers back. Loaders that wait for this one go on waiting.
    void RemoveCallBack();

protected:
    /// Tells the handlers, then the manager, how the load ended.
    void Report();
    void RaiseDependencies();
    /// Starts the dependencies that are not complete, and joins the manager's queue when all of them are.
    void AwaitDependencies();

    AssetBundleManager& mManager;
    LoadState mState = LoadState::State_None;
    AssetBundleInfoPtr mBundleInfo;
    std::vector<LoaderPtr> mDepLoaders;

private:
    struct Listener {
        LoadAssetCompleteHandler Run;
        bool IsRequest;
    };

    void OnDependencyDone();

    std::vector<Listener> mOnComplete;
    int mCurrentLoadingDepCount = 0;
    int mPrority = 0;
    int mId;
};

/// Stands for a name that the index does not know.
class MissAssetBundleLoader final : public AssetBundleLoader {
public:
    using AssetBundleLoader::AssetBundleLoader;

    void Start() override { Report(); }
};

/// Opens the cached file, or else copies the packaged one into the cache. Once it has failed, it fails
/// every later request at once.
class MobileAssetBundleLoader : public AssetBundleLoader {
public:
    MobileAssetBundleLoader(AssetBundleManager& manager, AssetBundleData data);

    void Start() override;
    void LoadBundle() override;

protected:
    virtual Routine LoadFromPackage();
    /// A packaged file, taken where it lies, or a cached one below the data folder.
    using BundleFile = std::variant<std::filesystem::path, Files::Place>;
    /// Completes on the next frame, also when the file turns out to be no bundle.
    Routine Open(BundleFile file);
    void Complete(std::shared_ptr<const Bundle> bundle);
    std::filesystem::path PackagedFile() const;

private:
    /// `self` keeps the loader alive for as long as the routine runs.
    Routine LoadFile(LoaderPtr self);
    void LoadDependencies();
    void Error();
    void OnBundleUnload();
    Files::Place CachedFile() const;

    AssetBundleData mData;
};

// For platforms whose packaged files can be opened where they lie. See AssetBundleManager::MakeLoader.

class AndroidAssetBundleLoader final : public MobileAssetBundleLoader {
public:
    using MobileAssetBundleLoader::MobileAssetBundleLoader;

protected:
    Routine LoadFromPackage() override { return Open(PackagedFile()); }
};

class IOSAssetBundleLoader final : public MobileAssetBundleLoader {
public:
    using MobileAssetBundleLoader::MobileAssetBundleLoader;

protected:
    Routine LoadFromPackage() override;
};

}  // namespace quintrel
