/*
 * Files wait in one queue and are fetched by a limited number of transfers, each of which may
 * serve several requests. DownloadAsset makes a request and ties it to one loader per address, and
 * OnUpdate starts waiting loaders as places come free. A loader that ends calls OnComplete, which
 * frees its place, and only then tells its requests.
 */
#include "Download/DownloadsManager.h"

#include "GameFlow/QualityManager.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

/// Older hosts get one transfer at a time.
constexpr int kFirstParallelApiLevel = 20;

int ParallelTransfers() {
    if (Platform::GetAPILevel() < kFirstParallelApiLevel) return 1;
    const Quality tier = QualityManager::CurrentQuality();
    return tier == Quality::High ? 10 : tier == Quality::Medium ? 5 : 3;
}

}  // namespace

void DownloadsManager::OnStart() {
    mAllMaxThreadCount = ParallelTransfers();
}

DownloadPtr DownloadsManager::DownloadAsset(std::string ID, DownloadUrlInfo file, DownloadCallback onFinished,
                                            float timeout) {
    DownloadPtr request = GetNewDownload(std::move(ID), 0, std::move(onFinished));
    AddFile(request, std::move(file), timeout);
    return request;
}

DownloadPtr DownloadsManager::DownloadAsset(std::string ID, const std::vector<DownloadUrlInfo>& urlList,
                                            std::int64_t downloadSize, DownloadCallback onFinished) {
    DownloadPtr request = GetNewDownload(std::move(ID), downloadSize, std::move(onFinished));
    for (const DownloadUrlInfo& file : urlList) AddFile(request, file, 0);
    // With no file, no loader would ever end the request, so it is finished by a delayed call,
    // after the caller has received it.
    if (urlList.empty()) GameTool::StartDelayShow(*this, 1, [request] { request->FinishIfDone(); });
    return request;
}

DownloadPtr DownloadsManager::GetNewDownload(std::string ID, std::int64_t downloadSize,
                                             DownloadCallback onFinished) {
    auto request = std::make_shared<DownloadHelper>(std::move(ID), downloadSize);
    request->AddListener(std::move(onFinished));
    mEnableList.push_back(request);
    return request;
}

void DownloadsManager::AddFile(const DownloadPtr& request, DownloadUrlInfo file, float timeout) {
    // A second request for an address that waits or runs joins the first one's loader; its own
    // save path, check and timeout are not used.
    LoaderPtr& loader = mCacheDownloadLoaders[file.Url];
    if (!loader) {
        loader = std::make_shared<DownloadLoader>(std::move(file), timeout);
        mCurNeedDownloadQueue.push_back(loader);
    }
    request->addDependLoader(loader);
    // The request holds the loader, so a strong pointer back would make a cycle.
    loader->AddComplete([weak = std::weak_ptr(request)](const DownloadLoader& ended, bool isSuccess) {
        if (const DownloadPtr open = weak.lock()) open->OnDownLoadFile(ended, isSuccess);
    });
}

void DownloadsManager::OnUpdate() {
    std::erase_if(mEnableList, [](const DownloadPtr& request) { return !request->IsOpen(); });
    // With a limit of 3, one running and five waiting, two start now and three stay queued.
    while (mCurUseThreadCount < mAllMaxThreadCount && !mCurNeedDownloadQueue.empty()) {
        LoaderPtr loader = std::move(mCurNeedDownloadQueue.front());
        mCurNeedDownloadQueue.pop_front();
        ++mCurUseThreadCount;
        StartRoutine(Run(std::move(loader)));
    }
}

// The parameter lives as long as the routine. OnComplete drops the map's pointer while
// StartDownload still has handlers to call.
Routine DownloadsManager::Run(LoaderPtr loader) {
    co_await loader->StartDownload(*this);
}

void DownloadsManager::OnComplete(const std::string& url) {
    --mCurUseThreadCount;
    mCacheDownloadLoaders.erase(url);
}

std::int64_t DownloadsManager::GetAllDownloadSize() const {
    std::int64_t size = 0;
    // An ended request stays listed until the next OnUpdate, so it is skipped here.
    for (const DownloadPtr& request : mEnableList) size += request->IsOpen() ? request->GetDownloadSize() : 0;
    return size;
}

void DownloadsManager::StopAllDownload() {
    StopAllRoutines();
    for (const auto& [url, loader] : std::exchange(mCacheDownloadLoaders, {})) loader->Stop();
    mCurNeedDownloadQueue.clear();
    for (const DownloadPtr& request : std::exchange(mEnableList, {})) {
        if (request->IsOpen()) request->Stop();
    }
    // Stopped routines never reach OnComplete, so their places are given back here.
    mCurUseThreadCount = 0;
}

}  // namespace quintrel
