// The game's way to downloadable content: it knows from the index which bundles are missing or out of
// date, downloads those, and loads bundles through the bundle manager. Names are short names.
// A callback comes once: on a later frame, or at once when there is nothing to wait for.
#pragma once

#include "Base/SingletonDontDestory.h"
#include "Bundles/AssetBundleInfo.h"
#include "Download/DownloadHelper.h"

namespace quintrel {

class AssetBundleManager;

class ResourcesManager final : public SingletonDontDestory<ResourcesManager> {
public:
    /// Starts the bundle manager on the local index.
    static void InitInfo(std::function<void(bool)> initCallBack);
    /// Whether the index has been read.
    static bool HasInit() { return Instance()->mHasInit; }
    /// Made on first use. Until it has an index, every load fails.
    static AssetBundleManager& ABManager();
    static const AssetBundleData* GetAssetData(std::string_view assetname);

    // Downloading

    /// Whether the cached file is missing, unreadable or unlike the record. No record needs nothing.
    static bool IsNeedDownLoad(const AssetBundleData* curbundledata);
    /// Fetches what the assets and their dependencies lack; an unknown name adds nothing. With nothing
    /// to fetch it reports at once and answers null: true, unless there is no index at all.
    static DownloadPtr CheckDownloadBundles(const std::vector<std::string>& assetNames,
                                            DownloadCallback onComplete);
    static DownloadPtr LoadAssetBundleCheckDownload(std::string_view assetName, DownloadCallback onComplete);
    /// Whether one of the room's three bundles is unknown, or it or a dependency of it must be fetched.
    static bool NeedDownloadRoomRes(std::string_view roomName);
    static DownloadPtr CheckDownloadRoomRes(std::string_view roomName, DownloadCallback onDataBundleLoaded);

    // Loading. The handler gets null after a failure.

    /// Downloads first, when needed.
    static void LoadAssetAsyncAndDownload(std::string assetName, LoadAssetCompleteHandler onComplete);
    /// The same; with the retry, a failure is tried again five frames later, for as long as it takes.
    static void LoadAssetAsync(std::string assetName, LoadAssetCompleteHandler onComplete,
                               bool shouldRetryOnFailure = false);
    /// These two never download.
    static void LoadDownloadedBundle(std::string_view bundlename, LoadAssetCompleteHandler onLoaded);
    static void LoadCustomDataAsset(std::string_view fileName, LoadAssetCompleteHandler onLoaded) {
        LoadDownloadedBundle(fileName, std::move(onLoaded));
    }

    // One bundle can be held for reading tables.

    /// The table of rooms.
    static void LoadDataAsset(std::function<void(bool)> onLoaded);
    static void LoadDataAsset(std::string_view fileName, std::function<void(const BundleAsset&)> onLoaded);
    /// The held bundle's main object; nothing, with a log line, when none is held.
    static BundleAsset LoadTable(std::string_view tableName);
    static void UnloadDataBundle();

    // Releasing ahead of the manager's sweep

    static void UnloadData(const AssetBundleInfoPtr& abBundle);
    static void Dispose(std::string_view assetname);
    static void Clear();

private:
    static void HoldDataBundle(std::string_view fileName, LoadAssetCompleteHandler onLoaded);

    AssetBundleInfoPtr mDataBundleInfo;
    bool mHasInit = false;
};

}  // namespace quintrel
