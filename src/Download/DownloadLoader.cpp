#include "Download/DownloadLoader.h"

#include "Download/DownloadsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

/// Files of unknown size are the version file and the index.
constexpr std::size_t kUnknownSizeLimit = std::size_t{4} << 20;
constexpr std::int64_t kSizeMargin = std::int64_t{64} << 10;
/// No longer body is received, whatever size a file is said to have: the game could not read it back.
constexpr auto kLongestBody = static_cast<std::int64_t>(Files::kLargestFile);

float TimeFor(std::int64_t size) {
    size = std::min(size, kLongestBody);
    const std::int64_t wholeSeconds = size / DownloadLoader::MIN_DOWNLOAD_SPEED + 1;
    return std::max(DownloadLoader::MIN_DOWNLOAD_TIME, static_cast<float>(wholeSeconds));
}

std::size_t BodyLimit(std::int64_t size) {
    if (size <= 0) return kUnknownSizeLimit;
    return static_cast<std::size_t>(std::min(size + kSizeMargin, kLongestBody));
}

}  // namespace

DownloadLoader::DownloadLoader(DownloadUrlInfo info, float timeout)
    : CurDownloadUrlInfo(std::move(info)),
      ExpectDownloadTime(timeout > 0 ? timeout : TimeFor(CurDownloadUrlInfo.size)) {}

Routine DownloadLoader::StartDownload(DownloadsManager& manager) {
    const std::string& url = CurDownloadUrlInfo.Url;
    // A file of known size that could not be written is not fetched at all.
    Status saved =
        LeavesRoom(static_cast<std::uintmax_t>(std::max<std::int64_t>(CurDownloadUrlInfo.size, 0)));
    if (saved) {
        mRequest = App().GetHttp().Get(url, {.TimeoutSeconds = std::trunc(ExpectDownloadTime) + 1,
                                             .MaxBodySize = BodyLimit(CurDownloadUrlInfo.size),
                                             .AllowFile = url.starts_with("file:")});
        while (!mRequest->IsDone()) co_await NextFrame();
        if (!mRequest->Succeeded()) Call(CurDownloadUrlInfo.OnRequestFailed, mRequest->End());
        saved = SaveBody();
    } else {
        // Ended on a later frame, as a transfer ends.
        co_await NextFrame();
    }

    // Being offline is nothing to warn of.
    if (!saved) LogInfo("Cannot download {}: {}", CurDownloadUrlInfo.SavePath.Name(), saved.Error());
    manager.OnComplete(url);
    mRequest.reset();
    for (const auto& handler : std::exchange(mOnComplete, {})) handler(*this, static_cast<bool>(saved));
}

Status DownloadLoader::SaveBody() const {
    if (!mRequest->Succeeded()) return Failure{mRequest->Error()};
    if (CurDownloadUrlInfo.Check) {
        if (Status sound = CurDownloadUrlInfo.Check(mRequest->Body()); !sound) return sound;
    }
    return Files::Write(CurDownloadUrlInfo.SavePath, mRequest->Body());
}

Status DownloadLoader::LeavesRoom(std::uintmax_t bytes) const {
    return Files::CheckRoom(CurDownloadUrlInfo.SavePath, bytes);
}

std::int64_t DownloadLoader::GetDownloadSize() const {
    if (!mRequest || !mRequest->Error().empty()) return 0;
    return std::llround(static_cast<double>(CurDownloadUrlInfo.size) * mRequest->Progress());
}

void DownloadLoader::Stop() {
    mRequest.reset();
    mOnComplete.clear();
}

}  // namespace quintrel
