// Opens local bundles by name, dependencies first and a few at a time, and every five seconds releases
// those that nobody needs. It never downloads: ResourcesManager does that before it asks.
#pragma once

#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/AssetBundleLoader.h"

namespace quintrel {

/// Of a batch: all that is asked for between two idle moments.
struct AssetBundleLoadProgress {
    int total = 0;
    int complete = 0;
    /// The one that has just ended.
    const AssetBundleLoader* loader = nullptr;
};

class AssetBundleManager : public Component {
public:
    std::function<void(const AssetBundleLoadProgress&)> onProgress;

    /// Loads the index from the cache, or else its packaged copy, and reports on a later frame whether
    /// it could be read. `maxRequestCount` is the budget of file loads in flight.
    void Init(std::function<void(bool)> callback, int maxRequestCount);
    /// Takes the index from these bytes. After a failure the old one stays.
    Status Init(ByteView depStream);
    /// Null until an index has been read.
    const AssetBundleDataReader* depInfoReader() const { return mDepInfoReader.get(); }
    std::string GetAssetBundleFullName(std::string_view shortFileName) const;

    /// By asset path or short name. The handler is called once, on a later frame, unless Clear or
    /// RemoveAll comes first.
    LoaderPtr Load(std::string_view path, int prority, LoadAssetCompleteHandler handler);
    LoaderPtr Load(std::string_view path, LoadAssetCompleteHandler handler) {
        return Load(path, 0, std::move(handler));
    }
    bool isCurrentLoading() const { return mIsCurrentLoading; }

    /// The loaded bundle whose file is named by the SHA-1 of the key.
    AssetBundleInfoPtr GetBundleInfo(std::string_view key) const;
    void RemoveBundle(std::string_view key) { RemoveBundleInfo(GetBundleInfo(key)); }
    void RemoveBundleInfo(AssetBundleInfoPtr info);
    /// Releases up to twenty unused bundles, and none while a batch is running.
    void UnloadUnusedBundle();
    /// Releases every bundle and forgets every request. Loads under way go on.
    void Clear();
    /// The same, and those end too.
    void RemoveAll();

    // For the loaders

    /// By full name, or failing that by short name.
    LoaderPtr CreateLoader(const std::string& abFileName, std::string_view oriName = {});
    void Enqueue(LoaderPtr loader);
    AssetBundleInfoPtr CreateBundleInfo(const AssetBundleData& data, std::shared_ptr<const Bundle> bundle);
    void LoadComplete(const LoaderPtr& loader);

protected:
    virtual LoaderPtr MakeLoader(const AssetBundleData& data);

    void OnUpdate() override;
    void OnDestroy() override { RemoveAll(); }

private:
    Routine LoadIndex(std::function<void(bool)> callback);
    Status UseIndex(Result<std::unique_ptr<AssetBundleDataReader>> reader);
    void StartNewLoaders();
    void LoadQueued();

    std::unique_ptr<AssetBundleDataReader> mDepInfoReader;
    /// By full name.
    std::map<std::string, LoaderPtr> mLoaderCache;
    std::map<std::string, AssetBundleInfoPtr> mLoadedAssetBundle;
    /// How many more file loads may start.
    int mRequestRemain = 100;
    double mNextSweepTime = 0;

    // The running batch

    bool mIsCurrentLoading = false;
    AssetBundleLoadProgress mProgress;
    /// Every loader asked for; those of them not yet started; those started and not yet ended.
    std::vector<LoaderPtr> mThisTimeLoaders;
    std::vector<LoaderPtr> mNonCompleteLoaders;
    std::vector<LoaderPtr> mCurrentLoadQueue;
    /// Loaders whose dependencies are done, waiting for the budget.
    std::vector<LoaderPtr> mRequestQueue;
};

}  // namespace quintrel
