// Brings the downloadable content up to date, once a run and without a word to the player: the version
// file, the index when the version has changed, the global bundles, then the shown room. When that is
// through, the room scene manager hears that room data is ready. docs/content.md describes the server.
#pragma once

#include "Base/SingletonDontDestory.h"
#include "Bundles/AssetBundleData.h"
#include "Download/ContentVersion.h"
#include "Download/DownloadHelper.h"
#include "Download/IndexDoubt.h"
#include "Download/RetrySchedule.h"

namespace quintrel {

/// How far the update has come, which tells RetryInit what to repeat.
enum class UpdateStep { Started = 0, NoIndex = 1, IndexFailed = 2, GlobalsFailed = 3, RoomLoaded = 5 };

class FileUpdateHelper final : public SingletonDontDestory<FileUpdateHelper> {
public:
    static constexpr std::string_view DataBundleName = "RoomThemeData.txt";
    static constexpr std::string_view LanguageBundleName = "LocalizationArea.txt";
    /// These must be local before any room is shown.
    static constexpr std::array<std::string_view, 4> GlobalFileNames{DataBundleName, LanguageBundleName,
                                                                     "loading.png", "coming_soon.png"};
    /// From this level on the rooms are fetched, so that they are there when they unlock.
    static constexpr int kFirstUpdateLevel = 15;

    /// Picks the test server and its "Test" folder, or the release server and "Release".
    static bool& DEBUG();
    /// For start-up and every new level. Once the rooms have been opened or kFirstUpdateLevel is reached,
    /// the first call starts the update, and later ones repeat a step that failed.
    static void UpdateWhenDue();

    /// The two steps that start the update: the local index, then the server's version.
    void PreLoadUpdateInfo();
    void LoadVersionFile();
    /// Repeats the step that failed. Only the shown room's download repeats by itself.
    void RetryInit();
    UpdateStep LocalLoad() const { return mLocalLoad; }

    /// Queues these bundles as one request. Each replaces its file only when it matches its record.
    static DownloadPtr StartDownload(std::string source, const BundleRecords& assetdata,
                                     DownloadCallback onComplete);

    /// The host's choice, or else the build's, or else the content tree that ships with the game. Empty
    /// when the chosen one is neither HTTPS nor on this machine: every download then fails.
    static std::string ServerUrl();
    static std::string ServerResUrl();
    static Files::Place BundleSavePath();
    static Files::Place VersionSavePath();

    /// The bytes of a cached bundle; none when there is no such file.
    static std::optional<Bytes> LoadAssetSync(std::string_view bundlePathName);
    /// Hands over what an address holds, or none after an error.
    static Routine LoadFromCachedFile(std::string url, std::function<void(std::optional<Bytes>)> callback);
    /// A version check that is under way saves nothing.
    void RestartGame() { mSavesVersion = false; }

private:
    enum class IndexState { NotLoaded = -1, Loading = 0, Loaded = 1 };

    /// The version file and the index, by which bundles are checked; or a bundle, which the index
    /// describes.
    enum class FileKind { OfVersionCheck, Bundle };

    DownloadUrlInfo DownloadOf(const AssetBundleData& record);
    /// The file, with what goes wrong in its download told to the schedule under `key`, and, for a
    /// bundle, to the doubt in the index.
    DownloadUrlInfo Scheduled(std::string key, DownloadUrlInfo file, FileKind kind);
    void AddEvidence(IndexDoubt::Evidence evidence);

    void OnVersionFile(bool success);
    void LoadUpdateInfo(ContentVersion version);
    void OnUpdateInfo(ContentVersion version);
    void StartInitInfo();
    void DownLoadGlobalFile();
    void OnLoadGlobalFile(bool success);
    void LoadShowScene();
    void DownloadShownRoom();
    void OnRoomDataDownload(bool success);
    void Repeat(void (FileUpdateHelper::*step)());
    void Finish(int roomDataState);

    UpdateStep mLocalLoad = UpdateStep::Started;
    IndexState mHasInitInfo = IndexState::NotLoaded;
    bool mHasStarted = false;
    bool mIsCheckingVersion = false;
    bool mSavesVersion = false;
    /// The index on disk is the one that the server names.
    bool mIsIndexCurrent = false;
    /// The index on disk is newer than the loaded one.
    bool mHasNewerIndex = false;
    RoutineHandle mRoomRetry;
    /// Bundles by their address and what they are meant to be; the version file and the index, which
    /// are checked together, by the version file's address.
    RetrySchedule mRetries;
    IndexDoubt mDoubt;
};

}  // namespace quintrel
