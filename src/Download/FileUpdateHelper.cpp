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

DownloadUrlInfo DownloadOf(const AssetBundleData& record) {
    const auto matches = [size = record.size, md5 = record.md5](ByteView body) -> Status {
        if (std::ssize(body) == size && HashUtil::GetMD5(body) == md5) return kDone;
        return Fail("it is not the file that the index describes");
    };
    return {AddressOf(fmt::format("{}/{}/{}", UserData::DataVersion(), kBundleFolder, record.FolderPathName)),
            FileUpdateHelper::BundleSavePath() / record.FolderPathName, record.size, matches};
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

std::filesystem::path FileUpdateHelper::BundleSavePath() {
    return AssetBundlePathResolver::BundleCacheDir();
}

std::filesystem::path FileUpdateHelper::VersionSavePath() {
    return App().DataFolder() / kVersionFolder;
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
    mIsIndexCurrent = server->Version == UserData::Version() && HasReadableIndex();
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
    // An index that is in use keeps serving this run.
    mHasNewerIndex = true;
    mIsIndexCurrent = true;
    if (mHasInitInfo == IndexState::NotLoaded) StartInitInfo();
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
    std::vector<DownloadUrlInfo> files;
    std::int64_t total = 0;
    for (const AssetBundleData* record : assetdata) {
        files.push_back(DownloadOf(*record));
        total += record->size;
    }
    return DownloadsManager::Instance()->DownloadAsset(std::move(source), files, total,
                                                       std::move(onComplete));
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
