/*
 * Each request becomes a loader that moves through several lists. Load files it with the batch and
 * with the unstarted ones, StartNewLoaders moves it to the running queue and starts it, Enqueue
 * puts it in line for a file load, and LoadComplete takes it out again. OnUpdate drives the starts
 * and the file loads. A batch ends when no loader is running or unstarted, and until then no sweep
 * releases bundles. Without an index, CreateLoader can hand out only loaders for missing bundles.
 */
#include "Bundles/AssetBundleManager.h"

#include "Bundles/AssetBundlePathResolver.h"
#include "Bundles/HashUtil.h"
#include "Bundles/ObjectPool.h"
#include "Bundles/PackagedCopy.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

constexpr float kSweepInterval = 5;
constexpr int kMaxReleasesPerSweep = 20;

void AddOnce(std::vector<LoaderPtr>& loaders, const LoaderPtr& loader) {
    // Compares pointers, so a loader asked for twice in a batch counts once in its total.
    if (std::ranges::find(loaders, loader) == loaders.end()) loaders.push_back(loader);
}

}  // namespace

void AssetBundleManager::Init(std::function<void(bool)> callback, int maxRequestCount) {
    mRequestRemain = maxRequestCount;
    StartRoutine(LoadIndex(std::move(callback)));
}

Status AssetBundleManager::Init(ByteView depStream) {
    return UseIndex(AssetBundleDataReader::FromBytes(depStream));
}

Routine AssetBundleManager::LoadIndex(std::function<void(bool)> callback) {
    const Files::Place cached = AssetBundlePathResolver::CachedIndexFile();
    const std::filesystem::path packaged =
        AssetBundlePathResolver::GetUpdateInfoStreamFile(BundleNames::kIndexFile);
    // Keeps the state from before the copy, and so decides below which of the two files is opened.
    const bool isCached = Files::Exists(cached);
    if (!isCached) {
        bool found = false;
        co_await CopyFromPackage(packaged, cached, found);
        if (!found) {
            LogError("{} not exist!", packaged.string());
            Call(callback, false);
            co_return;
        }
        LogInfo("save dep file:{}", cached.Path().string());
    }
    co_await NextFrame();
    const Status read = UseIndex(
        AssetBundleDataReader::FromBundle(isCached ? Bundle::FromFile(cached) : Bundle::FromFile(packaged)));
    if (!read) LogWarning("Cannot use the bundle index: {}", read.Error());
    Call(callback, static_cast<bool>(read));
}

Status AssetBundleManager::UseIndex(Result<std::unique_ptr<AssetBundleDataReader>> reader) {
    if (!reader) return Failure{reader.Error()};
    mDepInfoReader = std::move(*reader);
    // These stand for records of the old index.
    mLoaderCache.clear();
    return kDone;
}

std::string AssetBundleManager::GetAssetBundleFullName(std::string_view shortFileName) const {
    return mDepInfoReader ? mDepInfoReader->GetFullName(shortFileName) : std::string();
}

LoaderPtr AssetBundleManager::Load(std::string_view path, int prority, LoadAssetCompleteHandler handler) {
    // The path is tried as a file name first and as a short name second: "Rooms/My Room.prefab" is
    // looked for as "rooms.my_room.prefab.ab".
    LoaderPtr loader = CreateLoader(BundleNames::FileOf(path), path);
    loader->SetPrority(prority);
    loader->addOnComplete(std::move(handler));
    // Nothing starts here. The loader waits for the next OnUpdate, so requests made before then
    // share one batch, and the flag already holds off the sweep.
    mIsCurrentLoading = true;
    AddOnce(mNonCompleteLoaders, loader);
    AddOnce(mThisTimeLoaders, loader);
    return loader;
}

LoaderPtr AssetBundleManager::CreateLoader(const std::string& abFileName, std::string_view oriName) {
    const AssetBundleData* data = mDepInfoReader ? mDepInfoReader->GetAssetBundleInfo(abFileName) : nullptr;
    if (!data && mDepInfoReader) data = mDepInfoReader->GetAssetBundleInfoByShortName(oriName);
    if (!data) {
        LogWarning("abFileName can't find info:{}", abFileName);
        // Not cached, so a later request for the same name searches the index again.
        return std::make_shared<MissAssetBundleLoader>(*this);
    }
    // One loader to a file, whichever name it is asked for by: two would each open it.
    LoaderPtr& loader = mLoaderCache[data->fullName];
    if (!loader) loader = MakeLoader(*data);
    return loader;
}

LoaderPtr AssetBundleManager::MakeLoader(const AssetBundleData& data) {
    return std::make_shared<MobileAssetBundleLoader>(*this, data);
}

void AssetBundleManager::OnUpdate() {
    // Not a routine: the sweep goes on after RemoveAll has stopped those.
    if (App().Time() >= mNextSweepTime) {
        // Counted from now and not from the planned time, so a long pause is followed by one
        // sweep, not by several in a row.
        mNextSweepTime = App().Time() + kSweepInterval;
        UnloadUnusedBundle();
    }
    if (!mIsCurrentLoading) return;
    StartNewLoaders();
    LoadQueued();
}

void AssetBundleManager::StartNewLoaders() {
    if (mNonCompleteLoaders.empty()) return;
    // The list is emptied before any Start runs: a Load made from within one lands in the next
    // round and cannot disturb this loop.
    const std::vector<LoaderPtr> loaders = std::exchange(mNonCompleteLoaders, {});
    for (const LoaderPtr& loader : loaders) AddOnce(mCurrentLoadQueue, loader);
    // All loaders are in the queue before the first one starts, so one that ends at once cannot
    // end the batch early. Requests made during a batch begin the count anew: 3 still running and
    // 2 new ones give a total of 5, with 0 complete.
    mProgress = {.total = Count(mCurrentLoadQueue)};
    for (const LoaderPtr& loader : loaders) loader->Start();
}

void AssetBundleManager::Enqueue(LoaderPtr loader) {
    mRequestRemain = std::max(mRequestRemain, 0);
    mRequestQueue.push_back(std::move(loader));
}

void AssetBundleManager::LoadQueued() {
    if (mRequestRemain <= 0) return;
    std::ranges::sort(mRequestQueue, [](const auto& a, const auto& b) { return a->GoesBefore(*b); });
    while (mRequestRemain > 0 && !mRequestQueue.empty()) {
        // A copy of the pointer, because the erase destroys the queue's own.
        const LoaderPtr loader = mRequestQueue.front();
        mRequestQueue.erase(mRequestQueue.begin());
        if (loader->isComplete()) continue;
        // Taken before LoadBundle, so that a load ending at once gives back a place that has
        // already been counted.
        --mRequestRemain;
        loader->LoadBundle();
    }
}

AssetBundleInfoPtr AssetBundleManager::CreateBundleInfo(const AssetBundleData& data,
                                                        std::shared_ptr<const Bundle> bundle) {
    auto info = std::make_shared<AssetBundleInfo>(data, std::move(bundle));
    // The new record is in the map before the earlier one of that name is disposed, so a lookup
    // never meets the disposed one.
    const auto earlier = std::exchange(mLoadedAssetBundle[info->bundleName], info);
    if (earlier) earlier->Dispose();
    return info;
}

void AssetBundleManager::LoadComplete(const LoaderPtr& loader) {
    ++mRequestRemain;
    std::erase(mCurrentLoadQueue, loader);
    mProgress.loader = loader.get();
    // With a total of 5 and 2 loaders still queued, 3 are complete.
    mProgress.complete = mProgress.total - Count(mCurrentLoadQueue);
    Call(onProgress, mProgress);
    // Tested after onProgress, so a handler that asks for more there keeps the batch running.
    if (!mCurrentLoadQueue.empty() || !mNonCompleteLoaders.empty()) return;

    mIsCurrentLoading = false;
    for (const LoaderPtr& requested : std::exchange(mThisTimeLoaders, {})) {
        if (requested->bundleInfo()) requested->bundleInfo()->ResetLifeTime();
    }
}

AssetBundleInfoPtr AssetBundleManager::GetBundleInfo(std::string_view key) const {
    // The key's case does not matter, but its slashes and spaces do: unlike FileOf, this only
    // lowers it before hashing.
    const auto found = mLoadedAssetBundle.find(HashUtil::Get(ToLower(key)) + ".ab");
    return found == mLoadedAssetBundle.end() ? nullptr : found->second;
}

void AssetBundleManager::RemoveBundleInfo(AssetBundleInfoPtr info) {
    if (!info) return;
    info->Dispose();
    // Matched by identity, not by name: removing a record that has since been replaced leaves its
    // successor in the map.
    std::erase_if(mLoadedAssetBundle, [&](const auto& loaded) { return loaded.second == info; });
}

void AssetBundleManager::UnloadUnusedBundle() {
    if (mIsCurrentLoading) return;
    // A list apart from the map, since RemoveBundleInfo erases from the map during the passes.
    auto& loaded = ListPool<AssetBundleInfoPtr>::Get();
    for (const auto& [name, info] : mLoadedAssetBundle) loaded.push_back(info);
    int released = 0;
    const auto release = [&](const AssetBundleInfoPtr& info) {
        // At the limit every bundle is refused, which also ends the loop: of 50 unused ones, the
        // first pass releases 20 and the second none.
        if (released == kMaxReleasesPerSweep || !info->isUnused()) return false;
        RemoveBundleInfo(info);
        ++released;
        return true;
    };
    // Releasing a bundle may leave its dependencies unused, and the next pass finds those.
    while (std::erase_if(loaded, release) > 0) continue;
    ListPool<AssetBundleInfoPtr>::Release(loaded);
}

void AssetBundleManager::Clear() {
    for (const LoaderPtr& loader : mThisTimeLoaders) loader->RemoveCallBack();
    // Unfinished loaders stay, so a new request for their file joins the load under way instead of
    // opening it again.
    std::erase_if(mLoaderCache, [](const auto& cached) { return cached.second->isComplete(); });
    for (const auto& [name, info] : std::exchange(mLoadedAssetBundle, {})) info->Dispose();
}

void AssetBundleManager::RemoveAll() {
    StopAllRoutines();
    // Must come before the lists are emptied, as it finds the handlers to remove through
    // mThisTimeLoaders.
    Clear();
    mLoaderCache.clear();
    mThisTimeLoaders.clear();
    mNonCompleteLoaders.clear();
    mCurrentLoadQueue.clear();
    mRequestQueue.clear();
    mIsCurrentLoading = false;
}

}  // namespace quintrel
