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

/// The shown room's download is tried again at the plain pace; what answered wrongly waits longer.
constexpr auto kRoomRetryDelay = static_cast<float>(RetrySchedule::kPlainWait);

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
std::string RetryKey(const AssetBundleData& record) {
    return fmt::format("{} {} {}", BundleAddressOf(record), record.size, record.md5);
}

/// The version file, and the index that it leads to.
std::string VersionCheckKey() {
    return AddressOf(fmt::format("{}/{}", kVersionFolder, kVersionFile));
}

/// What a failed request of a file of the index says against the index.
std::optional<IndexDoubt::Evidence> EvidenceOf(HttpEnd end) {
    if (end == HttpEnd::NotFound) return IndexDoubt::Evidence::Missing;
    if (end == HttpEnd::TooLarge) return IndexDoubt::Evidence::Unlike;
    return std::nullopt;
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
    if (mIsCheckingVersion || mRetries.IsHeldBack(VersionCheckKey())) return;
    mIsCheckingVersion = true;
    DownloadsManager::Instance()->DownloadAsset(std::string(kVersionFile),
                                                Scheduled(VersionCheckKey(),
                                                          {.Url = VersionCheckKey(),
                                                           .SavePath = VersionSavePath() / kVersionFile,
                                                           .Check = CheckVersionFile},
                                                          FileKind::OfVersionCheck),
                                                [this](bool success) { OnVersionFile(success); });
}

void FileUpdateHelper::OnVersionFile(bool success) {
    mIsCheckingVersion = false;
    if (!success) return;
    const Result<std::string> text = Files::ReadText(VersionSavePath() / kVersionFile);
    const auto server =
        text ? ContentVersion::Parse(*text, Platform::GetAppVersion()) : Failure{text.Error()};
    if (!server) return;
    mIsIndexCurrent = !mDoubt.IsInDoubt() && server->Version == UserData::Version() && HasReadableIndex();
    if (!mIsIndexCurrent) return LoadUpdateInfo(*server);
    mRetries.OnSuccess(VersionCheckKey());
    if (mHasInitInfo == IndexState::NotLoaded) StartInitInfo();
}

void FileUpdateHelper::LoadUpdateInfo(ContentVersion version) {
    mIsCheckingVersion = true;
    DownloadsManager::Instance()->DownloadAsset(
        std::string(kIndexFile),
        Scheduled(VersionCheckKey(),
                  {.Url = AddressOf(fmt::format("{}/{}/{}", version.DataVersion, kIndexFolder, kIndexFile)),
                   .SavePath = CachedIndexFile(),
                   .Check = CheckIndex},
                  FileKind::OfVersionCheck),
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
    mRetries.OnSuccess(VersionCheckKey());
    mDoubt.OnNewIndex();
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
        // A newer index came while they were on their way, as it does when what failed put the old one
        // in doubt: the files are asked for by the newer one.
        if (mHasNewerIndex) StartInitInfo();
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
        if (self.mRetries.IsHeldBack(RetryKey(*record))) {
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
    const auto matches = [size = record.size, md5 = record.md5](ByteView body) -> Status {
        if (std::ssize(body) == size && HashUtil::GetMD5(body) == md5) return kDone;
        return Fail("it is not the file that the index describes");
    };
    return Scheduled(
        RetryKey(record),
        {BundleAddressOf(record), BundleSavePath() / record.FolderPathName, record.size, matches},
        FileKind::Bundle);
}

DownloadUrlInfo FileUpdateHelper::Scheduled(std::string key, DownloadUrlInfo file, FileKind kind) {
    const bool isBundle = kind == FileKind::Bundle;
    file.Check = [this, key, isBundle, check = std::move(file.Check)](ByteView body) {
        Status sound = check(body);
        if (sound) return sound;
        mRetries.OnWrongAnswer(key);
        if (isBundle) AddEvidence(IndexDoubt::Evidence::Unlike);
        return sound;
    };
    file.OnRequestFailed = [this, key = std::move(key), isBundle](HttpEnd end) {
        mRetries.OnFailure(key, end);
        const auto evidence = EvidenceOf(end);
        if (isBundle && evidence) AddEvidence(*evidence);
    };
    return file;
}

void FileUpdateHelper::AddEvidence(IndexDoubt::Evidence evidence) {
    if (!mDoubt.Add(evidence)) return;
    // The index may be what is wrong, cached under a version that has not changed since. It is asked
    // for again whatever the version says, and taken if it reads.
    LogInfo("The files do not match the index, which is fetched again");
    mIsIndexCurrent = false;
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
