/*
 * Follows a group of loaders, adds up their sizes, and tells the listeners the joint result once
 * the last loader has reported.
 */
#include "Download/DownloadHelper.h"

namespace quintrel {

void DownloadHelper::addDependLoader(std::shared_ptr<const DownloadLoader> loader) {
    mDependLoaders.push_back(std::move(loader));
}

void DownloadHelper::OnDownLoadFile(const DownloadLoader& loader, bool isSuccess) {
    const auto found =
        std::ranges::find_if(mDependLoaders, [&](const auto& own) { return own.get() == &loader; });
    // A loader that is not waited for, such as one reporting after Stop, changes nothing.
    if (found == mDependLoaders.end()) return;
    mAnyFailed = mAnyFailed || !isSuccess;
    // Counted before the erase, so a finished loader stays in the total, while a failed one drops
    // out.
    if (isSuccess) mAlreadyDownloadSize += loader.CurDownloadUrlInfo.size;
    mDependLoaders.erase(found);
    FinishIfDone();
}

void DownloadHelper::FinishIfDone() {
    if (!IsOpen() || !mDependLoaders.empty()) return;
    mIsFinishDown = true;
    // The list is emptied before the calls, so a listener that calls Stop does not disturb the
    // loop.
    for (const DownloadCallback& listener : std::exchange(mListeners, {})) Call(listener, !mAnyFailed);
}

std::int64_t DownloadHelper::GetDownloadSize() const {
    std::int64_t size = mAlreadyDownloadSize;
    for (const auto& loader : mDependLoaders) size += loader->GetDownloadSize();
    return size;
}

float DownloadHelper::GetDownloadProgress() const {
    if (NeedDownloadSize <= 0) return mIsFinishDown ? 1 : 0;
    return static_cast<float>(GetDownloadSize()) / static_cast<float>(NeedDownloadSize);
}

void DownloadHelper::Stop() {
    mListeners.clear();
    mDependLoaders.clear();
    mIsFinishDown = false;
    mIsStopped = true;
}

}  // namespace quintrel
