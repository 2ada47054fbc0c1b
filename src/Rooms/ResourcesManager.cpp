/*
 * Turns asset names into index records, compares cached files with those records, fetches what
 * differs and hands bundles to callers. Loads that may download pass through CheckDownloadBundles
 * and then LoadDownloadedBundle, while the others go straight to the bundle manager. The index
 * belongs to that manager, so InitInfo must have succeeded before names resolve to records. One
 * data bundle at a time is kept in mDataBundleInfo, where LoadTable reads it.
 */
#include "Rooms/ResourcesManager.h"

#include "Bundles/AssetBundleManager.h"
#include "Bundles/HashUtil.h"
#include "Bundles/RoomFormat.h"
#include "Download/FileUpdateHelper.h"
#include "Engine/Services/Files.h"
#include "GameFlow/QualityManager.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

constexpr int kRetryFrames = 5;

/// How many bundle files may be opening at once.
int LoadBudget() {
    // Read once, when InitInfo hands the budget on, so a later change of quality does not reach
    // the manager from here.
    const Quality tier = QualityManager::CurrentQuality();
    return tier == Quality::Worst ? 3 : tier == Quality::Low ? 50 : 100;
}

const AssetBundleDataReader* Index() {
    return ResourcesManager::ABManager().depInfoReader();
}

std::vector<std::string> BundlesOfRoom(std::string_view roomName) {
    const std::string name(roomName);
    return {name + ".prefab", name + ".png", name + std::string(RoomFormat::kLockFileEnding)};
}

/// The records of the assets and their dependencies that must be fetched, each once.
BundleRecords Outdated(const std::vector<std::string>& assetNames) {
    // Uses the index without a null check, so both callers make sure beforehand that there is one.
    BundleRecords records;
    for (const std::string& name : assetNames) {
        for (const AssetBundleData* record : Index()->GetAssetAndAllDep(name)) {
            // Records are compared by address. Two assets that share a dependency yield it once,
            // and because this happens before the filter below, the shared file is hashed once
            // too.
            if (std::ranges::find(records, record) == records.end()) records.push_back(record);
        }
    }
    std::erase_if(records, std::not_fn(ResourcesManager::IsNeedDownLoad));
    return records;
}

}  // namespace

AssetBundleManager& ResourcesManager::ABManager() {
    return Instance()->GetNode().GetOrAdd<AssetBundleManager>();
}

void ResourcesManager::InitInfo(std::function<void(bool)> initCallBack) {
    const auto report = [initCallBack = std::move(initCallBack)](bool success) {
        // Set before the callback runs, so that HasInit already gives the new answer inside it.
        Instance()->mHasInit = success;
        Call(initCallBack, success);
    };
    ABManager().Init(report, LoadBudget());
}

const AssetBundleData* ResourcesManager::GetAssetData(std::string_view assetname) {
    return Index() ? Index()->GetAssetBundleInfoByShortName(assetname) : nullptr;
}

bool ResourcesManager::IsNeedDownLoad(const AssetBundleData* curbundledata) {
    if (!curbundledata) return false;
    const Files::Place file = FileUpdateHelper::BundleSavePath() / curbundledata->FolderPathName;
    if (!Files::Exists(file)) return true;
    // The whole file is hashed on each call, which makes the check costly for large bundles. An
    // empty hash counts as a mismatch and leads to a new download.
    const std::string md5 = HashUtil::GetFileMD5(file);
    return md5.empty() || md5 != curbundledata->md5;
}

DownloadPtr ResourcesManager::CheckDownloadBundles(const std::vector<std::string>& assetNames,
                                                   DownloadCallback onComplete) {
    const BundleRecords records = Index() ? Outdated(assetNames) : BundleRecords();
    // Records can only come from names, so a list that is not empty here means that front() has an
    // element to return.
    if (!records.empty())
        return FileUpdateHelper::StartDownload(assetNames.front(), records, std::move(onComplete));
    Call(onComplete, Index() != nullptr);
    return nullptr;
}

DownloadPtr ResourcesManager::LoadAssetBundleCheckDownload(std::string_view assetName,
                                                           DownloadCallback onComplete) {
    return CheckDownloadBundles({std::string(assetName)}, std::move(onComplete));
}

bool ResourcesManager::NeedDownloadRoomRes(std::string_view roomName) {
    const std::vector<std::string> names = BundlesOfRoom(roomName);
    // The order matters: without an index GetAssetData answers null for each name, the first half
    // is already true, and Outdated is not reached.
    return !std::ranges::all_of(names, GetAssetData) || !Outdated(names).empty();
}

DownloadPtr ResourcesManager::CheckDownloadRoomRes(std::string_view roomName,
                                                   DownloadCallback onDataBundleLoaded) {
    return CheckDownloadBundles(BundlesOfRoom(roomName), std::move(onDataBundleLoaded));
}

void ResourcesManager::LoadAssetAsyncAndDownload(std::string assetName, LoadAssetCompleteHandler onComplete) {
    // Name and handler are captured by copy, since the answer may come frames after this call has
    // returned.
    LoadAssetBundleCheckDownload(assetName, [=](bool isLocal) {
        isLocal ? LoadDownloadedBundle(assetName, onComplete) : Call(onComplete, nullptr);
    });
}

void ResourcesManager::LoadAssetAsync(std::string assetName, LoadAssetCompleteHandler onComplete,
                                      bool shouldRetryOnFailure) {
    LoadAssetAsyncAndDownload(assetName, [=](const AssetBundleInfoPtr& bundle) {
        if (bundle || !shouldRetryOnFailure) return Call(onComplete, bundle);
        // A retry starts again from the download check, so a fetch that failed is repeated as well
        // as a load. The delay also breaks the recursion: with no index the failure is reported at
        // once, and a direct call would nest without end.
        GameTool::StartDelayShow(*Instance(), kRetryFrames,
                                 [=] { LoadAssetAsync(assetName, onComplete, true); });
    });
}

void ResourcesManager::LoadDownloadedBundle(std::string_view bundlename, LoadAssetCompleteHandler onLoaded) {
    ABManager().Load(bundlename, std::move(onLoaded));
}

void ResourcesManager::HoldDataBundle(std::string_view fileName, LoadAssetCompleteHandler onLoaded) {
    LoadDownloadedBundle(fileName, [=](const AssetBundleInfoPtr& bundle) {
        ResourcesManager& self = *Instance();
        // A failed load leaves the bundle held before in place, so tables can still be read from
        // it.
        if (bundle) {
            if (self.mDataBundleInfo) self.mDataBundleInfo->Release(self);
            self.mDataBundleInfo = bundle;
            bundle->Retain(self);
        }
        // Comes after the swap, so a handler that calls LoadTable reads the new bundle. It is
        // called without a check because both overloads of LoadDataAsset pass a lambda and guard
        // the caller's handler inside it.
        onLoaded(bundle);
    });
}

void ResourcesManager::LoadDataAsset(std::function<void(bool)> onLoaded) {
    HoldDataBundle(FileUpdateHelper::DataBundleName,
                   [=](const AssetBundleInfoPtr& bundle) { Call(onLoaded, bundle != nullptr); });
}

void ResourcesManager::LoadDataAsset(std::string_view fileName,
                                     std::function<void(const BundleAsset&)> onLoaded) {
    HoldDataBundle(fileName, [=](const AssetBundleInfoPtr& bundle) {
        Call(onLoaded, bundle ? bundle->mainObject() : BundleAsset());
    });
}

BundleAsset ResourcesManager::LoadTable(std::string_view tableName) {
    // The name only goes into the log line; the result comes from whichever bundle was held last.
    if (const AssetBundleInfoPtr& held = Instance()->mDataBundleInfo) return held->mainObject();
    LogInfo("mDataBundle == null :: {}", tableName);
    return {};
}

void ResourcesManager::UnloadDataBundle() {
    // The member is emptied before the manager is called, so LoadTable finds nothing held from
    // then on. The temporary keeps the pointer for the length of the call.
    UnloadData(std::exchange(Instance()->mDataBundleInfo, nullptr));
}

void ResourcesManager::UnloadData(const AssetBundleInfoPtr& abBundle) {
    ABManager().RemoveBundleInfo(abBundle);
}

void ResourcesManager::Dispose(std::string_view assetname) {
    // Callers give a short name but the manager removes by full name, so the index translates. An
    // unknown name does nothing.
    if (const AssetBundleData* record = GetAssetData(assetname)) ABManager().RemoveBundle(record->fullName);
}

void ResourcesManager::Clear() {
    ABManager().Clear();
}

}  // namespace quintrel
