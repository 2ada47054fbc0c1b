// The download queue: whole files, first come first served, as many at a time as the device can bear.
// Nothing is retried here, and a transfer that fails leaves the file that was there.
#pragma once

#include <deque>
#include <map>

#include "Base/SingletonDontDestory.h"
#include "Download/DownloadHelper.h"

namespace quintrel {

class DownloadsManager final : public SingletonDontDestory<DownloadsManager> {
public:
    /// One file. With no `timeout` above 0, its size decides.
    DownloadPtr DownloadAsset(std::string ID, DownloadUrlInfo file, DownloadCallback onFinished,
                              float timeout = 0);
    /// A list of `downloadSize` bytes in all. An empty one succeeds on the next frame.
    DownloadPtr DownloadAsset(std::string ID, const std::vector<DownloadUrlInfo>& urlList,
                              std::int64_t downloadSize, DownloadCallback onFinished);

    /// The bytes received by the requests that have not ended.
    std::int64_t GetAllDownloadSize() const;
    /// No open request will report.
    void StopAllDownload();

    /// For a transfer that has ended: the next request for its address fetches the file again.
    void OnComplete(const std::string& url);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    using LoaderPtr = std::shared_ptr<DownloadLoader>;

    DownloadPtr GetNewDownload(std::string ID, std::int64_t downloadSize, DownloadCallback onFinished);
    void AddFile(const DownloadPtr& request, DownloadUrlInfo file, float timeout);
    /// Holds the transfer for as long as it runs.
    Routine Run(LoaderPtr loader);

    int mAllMaxThreadCount = 5;
    int mCurUseThreadCount = 0;
    std::vector<DownloadPtr> mEnableList;
    /// The transfers that wait or run, by address.
    std::map<std::string, LoaderPtr> mCacheDownloadLoaders;
    std::deque<LoaderPtr> mCurNeedDownloadQueue;
};

}  // namespace quintrel
