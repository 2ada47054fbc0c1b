// One request to the download queue: some files, and one answer when all of them have ended.
#pragma once

#include "Download/DownloadLoader.h"

namespace quintrel {

/// True when no file failed.
using DownloadCallback = std::function<void(bool)>;

class DownloadHelper {
public:
    /// `needDownloadSize` is the expected total in bytes, or 0.
    DownloadHelper(std::string sourceID, std::int64_t needDownloadSize)
        : SourceID(std::move(sourceID)), NeedDownloadSize(needDownloadSize) {}

    const std::string SourceID;
    const std::int64_t NeedDownloadSize;

    void AddListener(DownloadCallback onComplete) { mListeners.push_back(std::move(onComplete)); }
    bool IsFinishDown() const { return mIsFinishDown; }
    bool IsDownloadSuccess() const { return mIsFinishDown && !mAnyFailed; }
    /// Of the files that have arrived.
    std::int64_t AlreadyDownloadSize() const { return mAlreadyDownloadSize; }
    /// With what has come of the others.
    std::int64_t GetDownloadSize() const;
    /// From 0 to 1; with no expected total, 0 until the end.
    float GetDownloadProgress() const;
    /// The request never reports. Its transfers go on.
    void Stop();

    // For the queue

    void addDependLoader(std::shared_ptr<const DownloadLoader> loader);
    void OnDownLoadFile(const DownloadLoader& loader, bool isSuccess);
    /// Reports, when no file is outstanding.
    void FinishIfDone();
    bool IsOpen() const { return !mIsFinishDown && !mIsStopped; }

private:
    std::vector<DownloadCallback> mListeners;
    /// One for each file that is outstanding.
    std::vector<std::shared_ptr<const DownloadLoader>> mDependLoaders;
    std::int64_t mAlreadyDownloadSize = 0;
    bool mAnyFailed = false;
    bool mIsFinishDown = false;
    bool mIsStopped = false;
};

using DownloadPtr = std::shared_ptr<DownloadHelper>;

}  // namespace quintrel
