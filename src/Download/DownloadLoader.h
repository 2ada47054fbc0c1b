// One transfer of one file. It serves every request that asks for its address while it waits or runs.
#pragma once

#include <filesystem>

#include "Engine/Core/Result.h"
#include "Engine/Core/Routine.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Http.h"

namespace quintrel {

class DownloadsManager;

struct DownloadUrlInfo {
    std::string Url;
    Files::Place SavePath;
    /// In bytes; 0 when it is not known. A body far beyond it is cut off.
    std::int64_t size = 0;
    /// When set, only a body that passes replaces the file.
    std::function<Status(ByteView)> Check;
    /// When set, hears how a request that was sent failed, before the file's requests hear that it did.
    std::function<void(HttpEnd)> OnRequestFailed;
};

class DownloadLoader {
public:
    using DownloadAssetCompleteHandler = std::function<void(const DownloadLoader&, bool isSuccess)>;

    /// Bytes per second, and seconds.
    static constexpr int MIN_DOWNLOAD_SPEED = 5120;
    static constexpr float MIN_DOWNLOAD_TIME = 30;

    /// With no `timeout` above 0, the file's size decides.
    DownloadLoader(DownloadUrlInfo info, float timeout);

    const DownloadUrlInfo CurDownloadUrlInfo;
    /// In seconds.
    const float ExpectDownloadTime;

    void AddComplete(DownloadAssetCompleteHandler callback) { mOnComplete.push_back(std::move(callback)); }
    /// Fetches and saves the file, then tells the manager and the handlers.
    Routine StartDownload(DownloadsManager& manager);
    /// The bytes received so far; 0 before and after the transfer.
    std::int64_t GetDownloadSize() const;
    /// Ends the transfer without a word to anyone.
    void Stop();

private:
    Status SaveBody() const;
    /// The save comes first: what could not be written, since it would take the save's room, is not fetched.
    Status LeavesRoom(std::uintmax_t bytes) const;

    std::vector<DownloadAssetCompleteHandler> mOnComplete;
    std::unique_ptr<HttpRequest> mRequest;
};

}  // namespace quintrel
