#include "Download/FileUpdateHelper.h"

#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/AssetBundlePathResolver.h"
#include "Bundles/HashUtil.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/DownloadsManager.h"
#include "Engine/Services/Files.h"
#include "Platform/Platform.h"
#include "Rooms/ResourcesManager.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

using namespace BundleNames;
using AssetBundlePathResolver::CachedIndexFile;

constexpr float kRoomRetryDelay = 5;
/// A file that arrived whole but unlike its record is not asked for again until this long after, a
/// wait that doubles with each such arrival. A failure of the network is no reason to wait longer.
constexpr double kFirstMismatchWait = kRoomRetryDelay;
constexpr double kLongestMismatchWait = 320;
/// Files that arrived unlike their records, after which the index itself is in doubt.
constexpr int kMismatchesForDoubt = 2;

// What the room scene manager is told.
constexpr int kCurrentRoomIsLocal = 1;
constexpr int kOnlyShownRoomIsLocal = 2;

struct ServerChoice {
    bool UseTest = true;
};

template <class T>
Status StatusOf(const Result<T>& result) {
    return result ? Status(kDone) : Failure{result.Error()};
}

Status CheckVersionFile(ByteView body) {
    return StatusOf(ContentVersion::Parse(AsText(body), Platform::GetAppVersion()));
}

Status CheckIndex(ByteView body) {
    return StatusOf(AssetBundleDataReader::FromBundle(Bundle::FromBytes({body.begin(), body.end()})));
}

bool HasReadableIndex() {
    return static_cast<bool>(AssetBundleDataReader::FromBundle(Bundle::FromFile(CachedIndexFile())));
}

/// The address of a file below the resource root; empty when there is no server to ask.
std::string AddressOf(std::string_view path) {
    const std::string root = FileUpdateHelper::ServerResUrl();
    return root.empty() ? root : fmt::format("{}/{}", root, Http::EscapePath(path));
}

std::string BundleAddressOf(const AssetBundleData& record) {
    return AddressOf(fmt::format("{}/{}/{}", UserData::DataVersion(), kBundleFolder, record.FolderPathName));
}

/// A file stands for its address and for what it was expected to be.
std::string MismatchKey(const AssetBundleData& record) {
    return fmt::format("{} {} {}", BundleAddressOf(record), record.size, record.md5);
}

/// Hands a downloaded table to the game's data, and answers whether there was one.
bool UseTable(std::string_view name, const AssetBundleInfoPtr& bundle) {
    const auto table = bundle ? bundle->RequireNoRetain<TextAsset>() : nullptr;
    if (!table) return false;
    if (name == FileUpdateHelper::DataBundleName) {
        DataManager::InitRoomData(table->Text);
    } else {
        DataManager::InitLanguageData(table->Text);
    }
    return true;
}

}  // namespace

bool& FileUpdateHelper::DEBUG() {
    return App().State<ServerChoice>().UseTest;
}

std::string FileUpdateHelper::ServerUrl() {
    std::string base = App().ContentServer();
    if (base.empty()) base = DEBUG() ? BuildSettings::TestServer : BuildSettings::ReleaseServer;
    if (base.empty()) return Http::FileUrl(App().ContentFolder());
    if (!Http::IsSecure(base)) {
        LogError("The content server must use HTTPS, unless it runs on this machine");
        return {};
    }
    return base.substr(0, base.find_last_not_of('/') + 1);
}

std::string FileUpdateHelper::ServerResUrl() {
    const std::string base = ServerUrl();
    return base.empty()
               ? base
               : fmt::format("{}/{}_{}", base, kResourceRoot, DEBUG() ? kTestFolder : kReleaseFolder);
}

Files::Place FileUpdateHelper::BundleSavePath() {
    return AssetBundlePathResolver::BundleCacheDir();
}

Files::Place FileUpdateHelper::VersionSavePath() {
    return Files::Place(App().DataFolder(), kVersionFolder);
}

void FileUpdateHelper::UpdateWhenDue() {
    if (!UserData::RoomTip() && UserData::Stage() < kFirstUpdateLevel) return;
    FileUpdateHelper& update = *Instance();
    if (update.mHasStarted) return update.RetryInit();
    update.PreLoadUpdateInfo();
    update.LoadVersionFile();
}

void FileUpdateHelper::PreLoadUpdateInfo() {
    mHasStarted = true;
    mLocalLoad = UpdateStep::Started;
    mHasInitInfo = IndexState::NotLoaded;
    if (UserData::Version() > 0 && Files::Exists(CachedIndexFile())) return StartInitInfo();
    mLocalLoad = UpdateStep::NoIndex;
}

void FileUpdateHelper::LoadVersionFile() {
    mSavesVersion = true;
    if (std::exchange(mIsCheckingVersion, true)) return;
    DownloadsManager::Instance()->DownloadAsset(
        std::string(kVersionFile),
        {.Url = AddressOf(fmt::format("{}/{}", kVersionFolder, kVersionFile)),
         .SavePath = VersionSavePath() / kVersionFile,
         .Check = CheckVersionFile},
        [this](bool success) { OnVersionFile(success); });
}

void FileUpdateHelper::OnVersionFile(bool success) {
    mIsCheckingVersion = false;
    if (!success) return;
    const Result<std::string> text = Files::ReadText(VersionSavePath() / kVersionFile);
    const auto server =
        text ? ContentVersion::Parse(*text, Platform::GetAppVersion()) : Failure{text.Error()};
    if (!server) return;
    mIsIndexCurrent = !mIsIndexInDoubt && server->Version == UserData::Version() && HasReadableIndex();
    if (!mIsIndexCurrent) {
        LoadUpdateInfo(*server);
    } else if (mHasInitInfo == IndexState::NotLoaded) {
        StartInitInfo();
    }
}

void FileUpdateHelper::LoadUpdateInfo(ContentVersion version) {
    mIsCheckingVersion = true;
    DownloadsManager::Instance()->DownloadAsset(
        std::string(kIndexFile),
        {.Url = AddressOf(fmt::format("{}/{}/{}", version.DataVersion, kIndexFolder, kIndexFile)),
         .SavePath = CachedIndexFile(),
         .Check = CheckIndex},
        [this, version](bool success) {
            mIsCheckingVersion = false;
            if (success) OnUpdateInfo(version);
        });
}

void FileUpdateHelper::OnUpdateInfo(ContentVersion version) {
    if (mSavesVersion) {
        UserData::Version.Set(version.Version);
        UserData::DataVersion.Set(version.DataVersion);
    }
    // An index that is in use keeps serving this run, unless no room is shown yet.
    mHasNewerIndex = true;
    mIsIndexCurrent = true;
    mIsIndexInDoubt = false;
    mMismatchesUnderIndex = 0;
    if (mHasInitInfo == IndexState::NotLoaded) return StartInitInfo();
    // The global files waited for the next level; one that failed waits for its own retry.
    if (mLocalLoad == UpdateStep::GlobalsFailed && ZoomSceneManager::HasInit() <= 0)
        Repeat(&FileUpdateHelper::DownLoadGlobalFile);
}

void FileUpdateHelper::StartInitInfo() {
    mHasInitInfo = IndexState::Loading;
    mHasNewerIndex = false;
    ResourcesManager::InitInfo([this](bool success) {
        mHasInitInfo = success ? IndexState::Loaded : IndexState::NotLoaded;
        if (success) return DownLoadGlobalFile();
        mLocalLoad = UpdateStep::IndexFailed;
    });
}

void FileUpdateHelper::DownLoadGlobalFile() {
    ResourcesManager::CheckDownloadBundles({GlobalFileNames.begin(), GlobalFileNames.end()},
                                           [this](bool success) { OnLoadGlobalFile(success); });
}

void FileUpdateHelper::OnLoadGlobalFile(bool success) {
    if (!success) {
        mLocalLoad = UpdateStep::GlobalsFailed;
        return;
    }
    constexpr std::array kTables{DataBundleName, LanguageBundleName};
    const auto answers = std::make_shared<std::vector<bool>>();
    for (const std::string_view name : kTables) {
        ResourcesManager::LoadCustomDataAsset(name, [=, this](const AssetBundleInfoPtr& bundle) {
            answers->push_back(UseTable(name, bundle));
            if (answers->size() < kTables.size()) return;
            if (std::ranges::count(*answers, false) == 0) return LoadShowScene();
            mLocalLoad = UpdateStep::GlobalsFailed;
        });
    }
}

void FileUpdateHelper::LoadShowScene() {
    const RoomThemeData* room = DataManager::GetRoomThemeDataById(UserData::RoomID());
    if (!room || ResourcesManager::NeedDownloadRoomRes(room->ThemeResourceName)) return DownloadShownRoom();
    LogInfo("scene data has download    {}", room->ID);
    Finish(kCurrentRoomIsLocal);
}

void FileUpdateHelper::DownloadShownRoom() {
    const RoomThemeData* room = DataManager::GetRoomThemeDataById(UserData::ShowRoomID());
    if (!room) {
        mLocalLoad = UpdateStep::GlobalsFailed;
        return;
    }
    ResourcesManager::CheckDownloadRoomRes(room->ThemeResourceName,
                                           [this](bool success) { OnRoomDataDownload(success); });
}

void FileUpdateHelper::OnRoomDataDownload(bool success) {
    mRoomRetry.Stop();
    if (success) {
        mLocalLoad = UpdateStep::RoomLoaded;
        return Finish(UserData::ShowRoomID() == UserData::RoomID() ? kCurrentRoomIsLocal
                                                                   : kOnlyShownRoomIsLocal);
    }
    mRoomRetry = StartRoutine(
        GameTool::DelayShow(kRoomRetryDelay, [this] { Repeat(&FileUpdateHelper::DownloadShownRoom); }));
}

void FileUpdateHelper::Finish(int roomDataState) {
    mRoomRetry.Stop();
    ZoomSceneManager::SetHasInit(roomDataState);
}

void FileUpdateHelper::RetryInit() {
    if (ZoomSceneManager::HasInit() > 0 || mHasInitInfo == IndexState::Loading) return;
    if (mLocalLoad == UpdateStep::NoIndex) {
        LoadVersionFile();
    } else if (mLocalLoad == UpdateStep::IndexFailed) {
        // Reading the same damaged file again would get nowhere.
        HasReadableIndex() ? StartInitInfo() : LoadVersionFile();
    } else if (mLocalLoad == UpdateStep::GlobalsFailed) {
        Repeat(&FileUpdateHelper::DownLoadGlobalFile);
    }
}

// The server may no longer have the files that an older index describes. No room is on show yet, so
// a newer one is asked for if that failed before, and takes over once it is here.
void FileUpdateHelper::Repeat(void (FileUpdateHelper::*step)()) {
    if (!mIsIndexCurrent) LoadVersionFile();
    mHasNewerIndex ? StartInitInfo() : (this->*step)();
}

DownloadPtr FileUpdateHelper::StartDownload(std::string source, const BundleRecords& assetdata,
                                            DownloadCallback onComplete) {
    FileUpdateHelper& self = *Instance();
    std::vector<DownloadUrlInfo> files;
    std::int64_t total = 0;
    bool isAnyHeldBack = false;
    for (const AssetBundleData* record : assetdata) {
        if (self.IsHeldBack(*record)) {
            isAnyHeldBack = true;
            continue;
        }
        files.push_back(self.DownloadOf(*record));
        total += record->size;
    }
    // What is fetched of the others stays, and the request fails as if the held file had.
    if (isAnyHeldBack) onComplete = [onComplete = std::move(onComplete)](bool) { Call(onComplete, false); };
    return DownloadsManager::Instance()->DownloadAsset(std::move(source), files, total,
                                                       std::move(onComplete));
}

DownloadUrlInfo FileUpdateHelper::DownloadOf(const AssetBundleData& record) {
    const auto matches = [this, size = record.size, md5 = record.md5,
                          key = MismatchKey(record)](ByteView body) -> Status {
        if (std::ssize(body) == size && HashUtil::GetMD5(body) == md5) return kDone;
        OnMismatch(key);
        return Fail("it is not the file that the index describes");
    };
    return {BundleAddressOf(record), BundleSavePath() / record.FolderPathName, record.size, matches};
}

bool FileUpdateHelper::IsHeldBack(const AssetBundleData& record) const {
    const auto found = mMismatches.find(MismatchKey(record));
    return found != mMismatches.end() && App().Time() < found->second.NextTry;
}

void FileUpdateHelper::OnMismatch(const std::string& key) {
    Mismatch& mismatch = mMismatches[key];
    const double wait = kFirstMismatchWait * std::pow(2.0, std::min(mismatch.Count, 16));
    ++mismatch.Count;
    mismatch.NextTry = App().Time() + std::min(wait, kLongestMismatchWait);
    if (++mMismatchesUnderIndex < kMismatchesForDoubt || std::exchange(mHasDoubtedIndex, true)) return;
    // The index may be what is wrong, cached under a version that has not changed since. Once a run it is
    // asked for again whatever the version says, and taken if it reads.
    LogInfo("The files do not match the index, which is fetched again");
    mIsIndexCurrent = false;
    mIsIndexInDoubt = true;
    LoadVersionFile();
}

std::optional<Bytes> FileUpdateHelper::LoadAssetSync(std::string_view bundlePathName) {
    if (!StaysInFolder(bundlePathName)) return std::nullopt;
    Result<Bytes> bytes = Files::ReadBytes(BundleSavePath() / bundlePathName);
    return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

Routine FileUpdateHelper::LoadFromCachedFile(std::string url,
                                             std::function<void(std::optional<Bytes>)> callback) {
    const auto request = App().GetHttp().Get(url, {.AllowFile = true});
    while (!request->IsDone()) co_await NextFrame();
    Call(callback, request->Succeeded() ? std::optional(request->Body()) : std::nullopt);
}

}  // namespace quintrel
