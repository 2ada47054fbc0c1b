/*
 * Brings a bundle and its dependencies to the open state. Start gets the dependencies' loaders
 * from the manager and waits for them, the manager's queue then calls LoadBundle, and a routine
 * opens the cached or the packaged file. Both endings, Complete and Error, go through Report,
 * which calls the handlers and then the manager. Disposing of the record puts the loader back to
 * State_None, so that the next Start loads again.
 */
#include "Bundles/AssetBundleLoader.h"

#include "Bundles/AssetBundleManager.h"
#include "Bundles/AssetBundlePathResolver.h"
#include "Bundles/PackagedCopy.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

struct LoaderIds {
    int Next = 0;
};

}  // namespace

AssetBundleLoader::AssetBundleLoader(AssetBundleManager& manager)
    : mManager(manager), mId(App().State<LoaderIds>().Next++) {}

void AssetBundleLoader::SetPrority(int prority) {
    if (std::exchange(mPrority, prority) != prority) RaiseDependencies();
}

void AssetBundleLoader::RaiseDependencies() {
    for (const LoaderPtr& dependency : mDepLoaders) {
        // A dependency shared with a more urgent loader keeps its place: from a loader at priority
        // 5, one at 2 goes up to 5 and one at 7 stays.
        if (dependency->mPrority < mPrority) dependency->SetPrority(mPrority);
    }
}

bool AssetBundleLoader::GoesBefore(const AssetBundleLoader& other) const {
    return mPrority == other.mPrority ? mId < other.mId : mPrority > other.mPrority;
}

void AssetBundleLoader::addOnComplete(LoadAssetCompleteHandler handler) {
    // The flag marks a request, which RemoveCallBack may drop; AwaitDependencies registers its
    // listeners with false.
    mOnComplete.push_back({std::move(handler), true});
}

void AssetBundleLoader::RemoveCallBack() {
    std::erase_if(mOnComplete, [](const Listener& listener) { return listener.IsRequest; });
}

void AssetBundleLoader::Report() {
    // A handler may have the manager drop this loader, or release its record.
    const LoaderPtr self = shared_from_this();
    const AssetBundleInfoPtr info = mBundleInfo;
    // The list is taken out first, so a handler added during these calls waits for the next
    // completion.
    for (const Listener& listener : std::exchange(mOnComplete, {})) Call(listener.Run, info);
    mManager.LoadComplete(self);
}

// A failed dependency counts as done too. With two that take a while, the count goes from 1 to 3,
// drops to 2 at the end of this method and reaches 0 when both have reported; with none, the
// loader is queued at once.
void AssetBundleLoader::AwaitDependencies() {
    // This loop counts as one, so that a dependency which fails at once does not end the wait early.
    mCurrentLoadingDepCount = 1;
    for (const LoaderPtr& dependency : mDepLoaders) {
        if (dependency->isComplete()) continue;
        ++mCurrentLoadingDepCount;
        const auto done = [weak = weak_from_this()](const AssetBundleInfoPtr&) {
            if (const LoaderPtr parent = weak.lock()) parent->OnDependencyDone();
        };
        // The listener goes in before Start, which may report at once.
        dependency->mOnComplete.push_back({done, false});
        dependency->Start();
    }
    OnDependencyDone();
}

void AssetBundleLoader::OnDependencyDone() {
    if (--mCurrentLoadingDepCount == 0) mManager.Enqueue(shared_from_this());
}

MobileAssetBundleLoader::MobileAssetBundleLoader(AssetBundleManager& manager, AssetBundleData data)
    : AssetBundleLoader(manager), mData(std::move(data)) {}

void MobileAssetBundleLoader::Start() {
    if (isComplete()) return Report();
    // While a load is under way nothing more is started; its Report serves the new handlers too.
    if (mState == LoadState::State_None) LoadDependencies();
}

void MobileAssetBundleLoader::LoadDependencies() {
    mState = LoadState::State_Loading;
    mDepLoaders.clear();
    for (const std::string& name : mData.dependencies) mDepLoaders.push_back(mManager.CreateLoader(name));
    // The priority may have been set before these loaders were known.
    RaiseDependencies();
    AwaitDependencies();
}

void MobileAssetBundleLoader::LoadBundle() {
    mManager.StartRoutine(LoadFile(shared_from_this()));
}

Routine MobileAssetBundleLoader::LoadFile(LoaderPtr /*self*/) {
    const Files::Place cached = CachedFile();
    if (Files::Exists(cached)) {
        co_await Open(cached);
    } else {
        LogWarning("LoadFromPackage {}", cached.Path().string());
        co_await LoadFromPackage();
    }
}

Routine MobileAssetBundleLoader::LoadFromPackage() {
    bool found = false;
    co_await CopyFromPackage(PackagedFile(), CachedFile(), found);
    if (found) {
        co_await Open(PackagedFile());
    } else {
        Error();
    }
}

Routine IOSAssetBundleLoader::LoadFromPackage() {
    if (Files::Exists(PackagedFile())) {
        co_await Open(PackagedFile());
    } else {
        // Unlike Error, this leaves a record that is ready but has no bundle, so its main object
        // stays empty.
        Complete(nullptr);
    }
}

Routine MobileAssetBundleLoader::Open(BundleFile file) {
    co_await NextFrame();
    auto bundle = std::visit([](const auto& place) { return Bundle::FromFile(place); }, file);
    if (!bundle) LogWarning("{}", bundle.Error());
    Complete(bundle ? std::move(*bundle) : nullptr);
}

void MobileAssetBundleLoader::Complete(std::shared_ptr<const Bundle> bundle) {
    mState = LoadState::State_Complete;
    mBundleInfo = mManager.CreateBundleInfo(mData, std::move(bundle));
    mBundleInfo->isReady = true;
    // The record may outlive the loader, so the loader is touched only while the weak pointer
    // still locks.
    mBundleInfo->onUnloaded = [this, weak = weak_from_this()] {
        if (const LoaderPtr alive = weak.lock()) OnBundleUnload();
    };
    // The links are made before Report, so the record holds its dependencies by the time handlers
    // and manager get it.
    for (const LoaderPtr& dependency : mDepLoaders) mBundleInfo->AddDependency(dependency->bundleInfo());
    Report();
}

void MobileAssetBundleLoader::Error() {
    // There is no record here, so handlers get null. Only unloading a record leads back to
    // State_None, so this state lasts.
    mState = LoadState::State_Error;
    Report();
}

void MobileAssetBundleLoader::OnBundleUnload() {
    mBundleInfo = nullptr;
    mState = LoadState::State_None;
    SetPrority(0);
}

Files::Place MobileAssetBundleLoader::CachedFile() const {
    return AssetBundlePathResolver::BundleCacheDir() / mData.FolderPathName;
}

std::filesystem::path MobileAssetBundleLoader::PackagedFile() const {
    return AssetBundlePathResolver::GetBundleStreamFile(mData.FolderPathName);
}

}  // namespace quintrel
