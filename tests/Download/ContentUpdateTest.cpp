/*
 * Plays a player's path through content updates against local servers, and judges it by what ends
 * up on disk, what the servers were asked for, and whether the rooms are ready. The fixture
 * publishes bundles, `Launch` restarts the game at the level where updates begin, and `Settle`,
 * `RunFrames` or `PlayFor` then move the game on. The cache folder "data", the server's fault and
 * its list of requests outlive a restart, so a case that needs a fresh start has to clear them
 * itself.
 */
#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/AssetBundleManager.h"
#include "Bundles/HashUtil.h"
#include "Data/DataManager.h"
#include "Data/DataReader.h"
#include "Data/UserData.h"
#include "Download/ContentFixture.h"
#include "Download/FileUpdateHelper.h"
#include "Download/RetrySchedule.h"
#include "Engine/Core/World.h"
#include "Rooms/ResourcesManager.h"
#include "Rooms/ZoomSceneManager.h"

namespace quintrel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Relative to the scratch folder. It lies in a subfolder of "data", so `Cache` counts the index
// among the downloads.
constexpr std::string_view kCachedIndex = "data/UpdateInfo/updatefilesbin.txt.ab";

/// What a record of the index says of a file.
struct IndexRecord {
    std::string File;
    std::string Md5;
    std::int64_t Size = 0;
    /// The files that it needs.
    std::vector<std::string> Needs;
};
using Alteration = std::function<void(IndexRecord&)>;

// A pattern for `fmt::format`: doubled braces come out as single ones, and the one `{}` takes the
// port. The log format holds nothing but `$uri`, which makes each request one line with its path.
// With `daemon off` and `master_process off`, nginx stays in the process that was started, so
// `Process` holds the server itself and not a parent that has already left.
constexpr std::string_view kNginxSettings = R"(
daemon off; master_process off; pid nginx.pid;
events {{}}
http {{
    log_format names $uri;
    access_log requests names;
    client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
    server {{
        listen 127.0.0.1:{} ssl;
        ssl_certificate cert.pem; ssl_certificate_key key.pem;
        root www;
    }}
}})";

/// nginx on the loopback over HTTPS, serving the folder's "www", with a certificate of its own that
/// nobody trusts until told to.
class HttpsServer {
public:
    explicit HttpsServer(const ScratchFolder& folder) : mFolder(folder) {
        const std::string path = mFolder / "";
        // The client connects to a bare address, so the certificate has to carry that address as
        // an IP alternative name. The wait matters too: nginx reads both PEM files as it starts,
        // so openssl must have finished by then.
        EXPECT_EQ(Process(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
                                      "-keyout {0}key.pem -out {0}cert.pem",
                                      path))
                      .Wait(),
                  0);
        mFolder.Write("nginx.conf", fmt::format(kNginxSettings, mPort));
        mNginx.emplace(fmt::format("env PATH=\"$PATH:/usr/sbin\" nginx -e stderr -p {} -c nginx.conf", path));
        // nginx opens its listening socket before it writes the pid file, so once the file is
        // there, connections are accepted. Without this wait the first requests of a test could be
        // refused.
        AwaitRealTime([&] { return Files::Exists(mFolder / "nginx.pid"); }, "nginx");
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}", mPort); }
    std::filesystem::path Certificate() const { return mFolder / "cert.pem"; }
    /// The paths asked for, one a line.
    std::filesystem::path Requests() const { return mFolder / "requests"; }
    std::string Output() const { return mNginx->Output(); }

private:
    // Held by reference, so the folder has to outlive the server.
    const ScratchFolder& mFolder;
    // The temporary server takes a free port and gives it up at the end of this line, which leaves
    // the port for nginx to bind. The constructor's body writes the number into the settings.
    const int mPort = LoopbackServer({}).Port();
    std::optional<Process> mNginx;
};

class ContentUpdateTest : public ContentFixture {
protected:
    /// Starts the game as a player who is due for rooms.
    void Launch() {
        // `UpdateWhenDue` comes last because whether an update is due depends on the level, and
        // the level is set on the game that has just been restarted.
        Restart();
        UserData::Stage.Set(FileUpdateHelper::kFirstUpdateLevel);
        FileUpdateHelper::UpdateWhenDue();
    }

    bool LaunchAndSettle() {
        Launch();
        Settle();
        return IsReady();
    }

    /// A level, which lasts longer than a file that arrived altered waits, then what follows it: a
    /// retry, and more than five seconds.
    bool PlayOn() {
        RunFrames(1, 6);
        FileUpdateHelper::UpdateWhenDue();
        RunFrames(1, 6);
        Settle();
        return IsReady();
    }

    /// Frames of a tenth of a second, in each of which every transfer ends before the clock moves on.
    void PlayFor(double seconds) {
        constexpr float kFrame = 0.1f;
        // Rounded, not truncated: 0.1f is slightly more than a tenth, so 90 / kFrame is just below
        // 900, and truncation would play 899 frames.
        for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames(1, kFrame);
            RunUntil([&] { return !App().GetHttp().IsBusy(); });
        }
    }

    static bool IsReady() { return ZoomSceneManager::HasInit() > 0; }

    auto Asked(std::string_view file) const { return std::ranges::count(mServer.Requests, file); }

    /// How often a fresh start of the game asks the server for the shown room's scene in 90 s, while the
    /// server answers it with the fault. Its rooms never come.
    long AskedForTheSceneInNinetySeconds(LoopbackServer& server, Fault fault,
                                         std::string redirectTarget = {}) {
        // The app goes first, so that nothing of it still uses the folder as it is removed. The
        // requests are cleared before `Launch`, so that the count covers this run alone; `Recover`
        // lifts the fault but leaves the requests, which are counted after it.
        mApp.reset();
        std::filesystem::remove_all(mFolder / "data");
        server.Misbehave(fault, "den.prefab");
        server.RedirectTo(std::move(redirectTarget));
        server.Requests.clear();
        Launch();
        PlayFor(90);
        EXPECT_FALSE(IsReady());
        server.Recover();
        return std::ranges::count(server.Requests, "den.prefab.ab");
    }

    void UseLoopback() {
        mServer.Start();
        UseServer(mServer.Url());
    }

    /// An index of what is published, in the line form, altered.
    Bytes PublishedIndex(const Alteration& alter) const {
        std::vector<std::string> records;
        for (const ContentBundle& bundle : mBundles) {
            const std::string file = BundleNames::FileOf(bundle.ShortName);
            const Bytes bytes = *Files::ReadBytes(Published("1/AssetBundles/" + file));
            IndexRecord said{file, HashUtil::GetMD5(bytes), std::ssize(bytes)};
            for (const std::string& name : bundle.Dependencies)
                said.Needs.push_back(BundleNames::FileOf(name));
            // Altered before the record is written out, so the number of needs in the line always
            // fits the altered list.
            alter(said);
            // A file x.ab with the short name X and 4 bytes, needing y.ab, gives
            // `p|x.ab|x|md5|0|4|1|1|y.ab`, with its checksum in place of md5. The short name comes
            // from the bundle and not from the record, so an alteration that renames the file
            // leaves the name by which it is looked up.
            std::string record = fmt::format("p|{}|{}|{}|0|{}|1|{}", said.File, ToLower(bundle.ShortName),
                                             said.Md5, said.Size, said.Needs.size());
            for (const std::string& name : said.Needs) record += "|" + name;
            records.push_back(record);
        }
        return IndexFile(LineIndex(records));
    }

    /// The bytes of every downloaded file.
    std::map<std::string, Bytes> Cache() const {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mFolder / "data")) {
            // Files that lie directly in "data" are left out; only those in its subfolders count.
            // The map is keyed by the bare file name, so two files of one name in different
            // subfolders would become one entry. The folder has to exist, or the iterator throws.
            const bool isDownload = entry.is_regular_file() && entry.path().parent_path() != mFolder / "data";
            if (isDownload) files[entry.path().filename()] = *Files::ReadBytes(entry);
        }
        return files;
    }
};

TEST_F(ContentUpdateTest, BeginsAtLevelFifteenAndNeedsNoServer) {
    // No server is started or set in this test, so what appears at level 15 comes from the game's
    // own content. One level below, even a full `PlayOn` must leave the cache empty.
    UserData::Stage.Set(14);
    EXPECT_FALSE(PlayOn());
    EXPECT_THAT(Cache(), ElementsAre());

    UserData::Stage.Set(15);
    EXPECT_TRUE(PlayOn());
    EXPECT_EQ(FileUpdateHelper::Instance()->LocalLoad(), UpdateStep::RoomLoaded);
    EXPECT_EQ(DataManager::GetRoomThemeDataCount(), 2);
    EXPECT_TRUE(DataManager::GetLocalizationData(19999));
    EXPECT_FALSE(ResourcesManager::NeedDownloadRoomRes("den"));
    // Only the shown room, den, is complete after an update; loft still has to be downloaded.
    EXPECT_TRUE(ResourcesManager::NeedDownloadRoomRes("loft"));
    EXPECT_THAT(mLog.Problems(), ElementsAre());
}

TEST_F(ContentUpdateTest, ATableIsReadByNameOnlyWhileItsBundleIsHeld) {
    ASSERT_TRUE(LaunchAndSettle());
    // The rooms are ready here, but the table's bundle is not held, so a read by name finds
    // nothing until `LoadDataAsset` has run and settled.
    EXPECT_FALSE(DataReader::LoadBundleImportData<RoomThemeData>("RoomThemeData"));
    ResourcesManager::LoadDataAsset({});
    Settle();
    const auto table = DataReader::LoadRoomTable<RoomThemeData>("RoomThemeData");
    const RoomThemeData* row = DataReader::GetTableRow(table, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ThemeResourceName, "loft");

    // The same row twice under one key makes one list of two, so rows with equal keys are gathered
    // and do not replace each other. A key without rows gives no list at all, not an empty one.
    const auto byName = DataReader::LoadTableList({*row, *row}, &RoomThemeData::ThemeResourceName);
    EXPECT_THAT(DataReader::GetTableList(byName, "loft"), testing::Pointee(testing::SizeIs(2)));
    EXPECT_FALSE(DataReader::GetTableList(byName, "den"));
}

TEST_F(ContentUpdateTest, RoomsAppearOnceAServerThatWasDownOrStallingIsWell) {
    // The port is taken from the moment the server is constructed, so its address is known before
    // `Start`, and until then connections to it are refused.
    UseServer(mServer.Url());
    EXPECT_FALSE(LaunchAndSettle());

    mServer.Start();
    mServer.Misbehave(Fault::Stall, "den.png");
    FileUpdateHelper::UpdateWhenDue();
    // The stalled request has to have reached the server before the hundred frames count for
    // anything; otherwise they might pass before the download had begun.
    RunUntil([&] { return std::ranges::count(mServer.Requests, "den.png.ab") > 0; });
    RunFrames(100);
    EXPECT_FALSE(IsReady());
    mServer.Recover();
    Settle();
    // `Recover` drops the hung connection, which fails the download. This frame of five seconds
    // carries the clock over the wait before the retry, and the second `Settle` lets the retry
    // finish.
    RunFrames(1, 5);
    Settle();
    EXPECT_TRUE(IsReady()) << "the room's download repeats by itself";
}

TEST_F(ContentUpdateTest, NoFaultAtAnyStepLetsABadFileInOrKeepsRoomsAway) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    const auto good = Cache();
    // Eight faults on four files make 32 fresh starts. `Cut` announces the full length and sends
    // half; `CutUnannounced` sends half without a length, so the end of the connection looks like
    // a proper end. `Altered` overwrites eight bytes and keeps the size, so a check of the size
    // alone would let it in.
    for (const Fault fault : {Fault::Hangup, Fault::NotFound, Fault::ServerError, Fault::RedirectLoop,
                              Fault::Cut, Fault::CutUnannounced, Fault::Altered, Fault::Endless}) {
        for (const char* file : {"VersionData", "updatefilesbin", "roomthemedata", "shared"}) {
            SCOPED_TRACE(fmt::format("fault {} on {}", static_cast<int>(fault), file));
            mApp.reset();
            std::filesystem::remove_all(mFolder / "data");
            mServer.Misbehave(fault, file);
            EXPECT_FALSE(LaunchAndSettle());
            // Compares names together with bytes, so a cut or altered file that was kept would
            // show up here. Files that arrived whole may stay.
            EXPECT_THAT(Cache(), testing::IsSubsetOf(good));
            mServer.Recover();
            EXPECT_TRUE(PlayOn());
            EXPECT_EQ(Cache(), good);
        }
    }
}

TEST_F(ContentUpdateTest, ANewIndexThatIsDamagedOrHostileLeavesTheOldOneServing) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    const Bytes index = *Files::ReadBytes(mFolder / kCachedIndex);
    const std::int64_t version = UserData::Version();
    Publish(2);
    // Three ways to be bad: bytes that are no bundle, a bundle whose text is no index, and an
    // index that reads as lines but names a path outside the download folder. The game has to go
    // on with the cached index, so its rooms are still ready and both stored versions stay as they
    // were.
    for (const Bytes& bad :
         {Bytes(9, 'x'), IndexFile("<html>"), IndexFile(LineIndex({"a|../save.db|a|0|1|1|1|0"}))}) {
        ASSERT_TRUE(Files::Write(Files::Place(Published(""), "2/UpdateInfo/updatefilesbin.txt.ab"), bad));
        EXPECT_TRUE(LaunchAndSettle());
        EXPECT_EQ(*Files::ReadBytes(mFolder / kCachedIndex), index);
        EXPECT_EQ(UserData::Version(), version);
        EXPECT_EQ(UserData::DataVersion(), 1);
    }
}

TEST_F(ContentUpdateTest, AVersionBeyondItsBoundIsRefusedWithALineAndTheOldContentServes) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    const Bytes index = *Files::ReadBytes(mFolder / kCachedIndex);
    const std::int64_t version = UserData::Version();
    const Files::Place versionFile(Published("Version"), "VersionData.txt");
    // Each number lies just outside a bound: 9223372036854775808 is 2^63, one more than a signed
    // 64-bit integer holds, and 9007199254740993 is one more than `ContentVersion::kMaxVersion`.
    // The folders -1 and 10000 lie on either side of what is accepted.
    for (const auto& [file, complaint] : std::vector<std::pair<std::string, std::string>>{
             {R"({"version": 9223372036854775808, "version_dic": {"base": "1"}})",
              "9223372036854775808 is not"},
             {R"({"version": -1, "version_dic": {"base": "1"}})", "the version -1 is not"},
             {R"({"version": 0, "version_dic": {"base": "1"}})", "the version 0 is not"},
             {R"({"version": 9007199254740993, "version_dic": {"base": "1"}})", "9007199254740993 is not"},
             {R"({"version": 7, "version_dic": {"base": "-1"}})", "the data folder -1 is not"},
             {R"({"version": 7, "version_dic": {"base": "10000"}})", "the data folder 10000 is not"}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Files::Write(versionFile, AsBytes(file)));
        // Cleared for each case, because exactly one line may carry the complaint together with
        // the file's name, and lines of earlier cases would be counted too.
        mLog.Clear();
        EXPECT_TRUE(LaunchAndSettle());
        // A structured binding is not a variable, and not every compiler lets a lambda capture
        // one, so the lambda takes this plain reference.
        const std::string& said = complaint;
        EXPECT_EQ(std::ranges::count_if(mLog.Lines(),
                                        [&](const std::string& line) {
                                            return line.find(said) != std::string::npos &&
                                                   line.find("VersionData.txt") != std::string::npos;
                                        }),
                  1)
            << testing::PrintToString(mLog.Lines());
        EXPECT_EQ(*Files::ReadBytes(mFolder / kCachedIndex), index);
        EXPECT_EQ(UserData::Version(), version);
        EXPECT_EQ(UserData::DataVersion(), 1);
    }
}

TEST_F(ContentUpdateTest, WhatIsDamagedInTheCacheIsFetchedAgainAtTheSameVersion) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    const auto good = Cache();

    // Nothing new is published, so the version gives no reason to download. The missing index and
    // the damaged file have to be noticed by themselves.
    ASSERT_TRUE(Files::Delete(mFolder / kCachedIndex));
    mFolder.Write("data/AssetBundles/shared.txt.ab", "damaged");
    EXPECT_TRUE(LaunchAndSettle());
    EXPECT_EQ(Cache(), good);

    // The second is too long to be read.
    mFolder.Write(kCachedIndex, "damaged");
    std::filesystem::resize_file(mFolder / "data/AssetBundles/den.png.ab", Files::kLargestFile + 1);
    mServer.Misbehave(Fault::ServerError);
    EXPECT_FALSE(LaunchAndSettle());
    // With the cached index unreadable and the server failing, there is no index to work by, and
    // the local load says so instead of reporting a room.
    EXPECT_EQ(FileUpdateHelper::Instance()->LocalLoad(), UpdateStep::IndexFailed);
    mServer.Recover();
    EXPECT_TRUE(PlayOn());
    EXPECT_TRUE(Cache() == good);
}

TEST_F(ContentUpdateTest, AnOldIndexGivesWayWhenTheServerNoLongerHasItsFiles) {
    UseLoopback();
    mServer.Misbehave(Fault::NotFound, "den_lock");
    ASSERT_FALSE(LaunchAndSettle());
    mServer.Recover();
    // The index cached by the first launch describes the lock file as it was before this
    // replacement, so the rooms can only come once the newly published index is taken.
    Put(TextBundle("den_lock.txt", "other locks"));
    Publish();
    // The server is still down as the game starts, so the first look at its version fails.
    mServer.Misbehave(Fault::ServerError);
    EXPECT_FALSE(LaunchAndSettle());
    mServer.Recover();
    // The result of this round is not judged: the rooms may need the second one, and must be there
    // by its end.
    PlayOn();
    EXPECT_TRUE(PlayOn());
}

/// For a file of the index that is larger than any download.
Alteration Huge(std::string file) {
    // The lambda is called after this function has returned, so it owns its copy of the name.
    return [file = std::move(file)](IndexRecord& record) {
        // 2^40 is 1099511627776 bytes. The cast comes before the shift, since shifting a 32-bit
        // int that far is undefined.
        if (record.File == file) record.Size = std::int64_t{1} << 40;
    };
}

/// For a file of the index that the server does not have, under its own name and as a dependency.
Alteration Gone(std::string file) {
    return [file = std::move(file)](IndexRecord& record) {
        if (record.File == file) record.File = "gone-" + file;
        // The needs of other records are renamed along with the file, so the index still agrees
        // with itself and only the server's answer shows that the file is not there. For example,
        // "shared.txt.ab" becomes "gone-shared.txt.ab" in both places.
        std::ranges::replace(record.Needs, file, "gone-" + file);
    };
}

TEST_F(ContentUpdateTest, ABadIndexCachedUnderTheCurrentVersionHealsInTheFirstRunOnTheGenuineServer) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    auto good = Cache();
    // The index is taken out of both sides, so the comparison judges the bundles alone.
    good.erase("updatefilesbin.txt.ab");
    const std::vector<std::pair<std::string, Alteration>> cases{
        {"checksums in capitals",
         [](IndexRecord& record) {
             std::ranges::transform(record.Md5, record.Md5.begin(),
                                    [](unsigned char c) { return std::toupper(c); });
         }},
        {"checksums of other files", [](IndexRecord& record) { record.Md5.assign(32, '0'); }},
        {"rooms that need each other",
         [](IndexRecord& record) {
             if (record.File == "den.prefab.ab") record.Needs.emplace_back("loft.prefab.ab");
             if (record.File == "loft.prefab.ab") record.Needs.emplace_back("den.prefab.ab");
         }},
        // The shown room's scene, what it needs, and a file that every room needs.
        {"a scene larger than any download", Huge("den.prefab.ab")},
        {"a shared file larger than any download", Huge("shared.txt.ab")},
        {"a global file larger than any download", Huge("loading.png.ab")},
        {"a scene that the server does not have", Gone("den.prefab.ab")},
        {"a shared file that the server does not have", Gone("shared.txt.ab")},
        {"a global file that the server does not have", Gone("loading.png.ab")},
    };
    for (const auto& [what, alter] : cases) {
        SCOPED_TRACE(what);
        mApp.reset();
        // Only the bundles are removed, unlike in the tests that clear all of "data". The files
        // thus have to be fetched by the bad index, which is written over the cached one.
        std::filesystem::remove_all(mFolder / "data/AssetBundles");
        ASSERT_TRUE(Files::Write(mFolder.Below(kCachedIndex), PublishedIndex(alter)));
        Launch();
        PlayFor(60);
        EXPECT_TRUE(IsReady());
        auto healed = Cache();
        healed.erase("updatefilesbin.txt.ab");
        EXPECT_EQ(healed, good);
        // The index in use is one that the files match, and by which a room can load.
        EXPECT_FALSE(ResourcesManager::NeedDownloadRoomRes("den"));
        // The two are the scene and the shared file that it needs. In the index where the rooms
        // need each other the walk would reach loft's scene as well, so 2 also shows that this
        // index is no longer in use.
        EXPECT_EQ(ResourcesManager::ABManager().depInfoReader()->GetAssetAndAllDep("den.prefab").size(), 2u);
    }
}

TEST_F(ContentUpdateTest, AWrongAnswerIsAskedForLessAndLessOftenAndNoAnswerEveryFiveSeconds) {
    UseLoopback();
    const HttpsServer untrusted(mFolder);
    struct Case {
        Fault Behaviour;
        std::string RedirectTarget;
        int Fewest;
        int Most;
    };
    // Waits that grow leave 3 to 8 requests in 90 s. A steady five seconds gives 90 / 5 = 18
    // retries and the first request, so at most 19. A redirect is counted where it is handed out,
    // not at its target, and a target whose certificate is refused counts as a wrong answer, not
    // as a failure of the network.
    const std::vector<Case> cases{
        {Fault::Altered, "", 3, 8},
        {Fault::NotFound, "", 3, 8},
        {Fault::ServerError, "", 3, 8},
        {Fault::RedirectLoop, "", 3, 8},
        {Fault::Redirect, "ftp://127.0.0.1", 3, 8},
        {Fault::Redirect, "file://", 3, 8},
        {Fault::Redirect, untrusted.Url(), 3, 8},
        {Fault::NotHttp, "", 3, 8},
        {Fault::BrokenChunk, "", 3, 8},
        // A failure of the network is retried every five seconds, however often it fails.
        {Fault::Hangup, "", 15, 19},
        {Fault::Cut, "", 15, 19},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(fault.Behaviour), fault.RedirectTarget));
        const long asked = AskedForTheSceneInNinetySeconds(mServer, fault.Behaviour, fault.RedirectTarget);
        EXPECT_GE(asked, fault.Fewest);
        EXPECT_LE(asked, fault.Most);
    }
}

// `localhost` is tried at 127.0.0.1 first, where nothing listens, and is served on [::1]: whether the
// server spoke is judged by what came from it, not by the refused connect before.
TEST_F(ContentUpdateTest, AServerReachedAfterARefusalIsAskedAsOftenAsOneReachedAtOnce) {
    // This reference is still used after the second `emplace_back`, so `mMoreServers` has to be a
    // container that leaves its elements in place as it grows.
    LoopbackServer& server =
        mMoreServers.emplace_back(mFolder / "www", LoopbackListener::Family::Ipv6BehindARefusal);
    if (!server.IsBound()) GTEST_SKIP() << "the machine has no IPv6 loopback";
    // A redirect leads to it over HTTPS, and it answers that with bytes that are no TLS.
    LoopbackServer& greeter =
        mMoreServers.emplace_back(mFolder / "www", LoopbackListener::Family::Ipv6BehindARefusal);
    server.Start();
    greeter.Start();
    // Set once for all cases: the helper changes and lifts faults only on the server that it is
    // given.
    greeter.Misbehave(Fault::Greeting);
    UseServer(server.Url());
    const std::vector<std::tuple<Fault, std::string, int, int>> cases{
        {Fault::ServerError, "", 3, 8},
        {Fault::BrokenChunk, "", 3, 8},
        {Fault::NotHttp, "", 3, 8},
        {Fault::Redirect, greeter.Url("https"), 3, 8},
        // A failure of the network is retried every five seconds, however often it fails.
        {Fault::Hangup, "", 15, 19},
        {Fault::Cut, "", 15, 19},
    };
    for (const auto& [fault, redirectTarget, fewest, most] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(fault), redirectTarget));
        const long asked = AskedForTheSceneInNinetySeconds(server, fault, redirectTarget);
        EXPECT_GE(asked, fewest);
        EXPECT_LE(asked, most);
    }
    // Shows that the redirect was really followed to the greeter. Without this, its case could
    // pass with no TLS handshake ever tried.
    EXPECT_GT(greeter.Connections(), 0);
}

TEST_F(ContentUpdateTest, AnIndexInDoubtIsAskedForLessAndLessOftenWhileTheServersOwnDoesNotRead) {
    UseLoopback();
    ASSERT_TRUE(LaunchAndSettle());
    for (const Fault fault : {Fault::Altered, Fault::ServerError, Fault::RedirectLoop}) {
        SCOPED_TRACE(static_cast<int>(fault));
        mApp.reset();
        std::filesystem::remove_all(mFolder / "data/AssetBundles");
        // The scene keeps arriving unlike its record, which puts the index in doubt.
        ASSERT_TRUE(Files::Write(mFolder.Below(kCachedIndex), PublishedIndex([](IndexRecord& record) {
                                     if (record.File == "den.prefab.ab") record.Md5.assign(32, '0');
                                 })));
        // Only the index fails, so bundles still arrive and the scene keeps contradicting its
        // record. The version file has an upper bound below as well, so doubt about the index must
        // not turn into frequent looks at the version.
        mServer.Misbehave(fault, "updatefilesbin");
        mServer.Requests.clear();
        Launch();
        PlayFor(90);
        EXPECT_FALSE(IsReady());
        EXPECT_GE(Asked("updatefilesbin.txt.ab"), 3);
        EXPECT_LE(Asked("updatefilesbin.txt.ab"), 8);
        EXPECT_LE(Asked("VersionData.txt"), 8);
        mServer.Recover();
        // By then even the longest wait between two attempts has passed, so a retry has fallen due
        // whatever the delay had grown to.
        PlayFor(RetrySchedule::kLongestWait);
        EXPECT_TRUE(IsReady()) << "it heals once the server's index reads";
    }
}

TEST_F(ContentUpdateTest, ALockFileThatCannotBeDecipheredFailsTheRoomsLoad) {
    ASSERT_TRUE(LaunchAndSettle());
    // Tells a callback that never came from one that reported failure: an empty optional is not
    // equal to false.
    std::optional<bool> built;
    auto& rooms = App().GetWorld().SceneRoot().AddChild("Stage").Add<ZoomSceneManager>();
    rooms.LoadScene(1, [&](bool success) { built = success; });
    Settle();
    EXPECT_EQ(built, false);
    EXPECT_TRUE(mLog.Contains("Cannot read the lock file of room 1"));
}

TEST_F(ContentUpdateTest, PlainHttpIsForThisMachineOnly) {
    // HTTPS passes for any host, plain HTTP for the whole 127 range, localhost and the IPv6
    // loopback. The refused ones include a loopback address that is only the user part before an
    // @, and one that merely begins a longer host name, so comparing the start of the text would
    // not do.
    for (const char* url :
         {"https://example.org/Quintrel", "http://127.0.0.2:80/a", "http://localhost", "http://[::1]"})
        EXPECT_TRUE(Http::IsSecure(url)) << url;
    for (const char* url : {"http://127.0.0.1@example.org", "http://127.0.0.1.example.org", "http://10.0.0.1",
                            "ftp://localhost", "file:///srv", "localhost"}) {
        mSetup.ContentServer = url;
        EXPECT_FALSE(LaunchAndSettle());
        EXPECT_EQ(FileUpdateHelper::ServerUrl(), "") << url;
    }
}

TEST(ContentVersionTest, TheDataFolderIsTheAppsOwnOrElseTheBase) {
    const std::string file =
        R"({"version": 5000000000, "version_dic": {"base": "3", "1.3": "4", "bad": "../5"}})";
    // The app's version 1.3 has an entry of its own and gets folder 4; 2.0 has none and falls back
    // to the base, 3. The version 5000000000 does not fit into 32 bits.
    EXPECT_EQ(ContentVersion::Parse(file, "1.3")->DataVersion, 4);
    EXPECT_EQ(ContentVersion::Parse(file, "2.0")->DataVersion, 3);
    EXPECT_EQ(ContentVersion::Parse(file, "2.0")->Version, 5000000000);
    const std::string most = R"({"version": 9007199254740992, "version_dic": {"base": "9999"}})";
    EXPECT_EQ(ContentVersion::Parse(most, "2.0")->Version, ContentVersion::kMaxVersion);
    EXPECT_EQ(ContentVersion::Parse(most, "2.0")->DataVersion, ContentVersion::kMaxDataFolder);
    // An entry that exists but is no folder number makes the whole parse fail; it does not fall
    // back to the base.
    EXPECT_FALSE(ContentVersion::Parse(file, "bad"));
    for (const char* bad :
         {"", "[]", R"({"version": "1", "version_dic": {"base": "1"}})", R"({"version": 1})",
          R"({"version": 1, "version_dic": {"base": 1}})", R"({"version": 1, "version_dic": 2})"}) {
        EXPECT_FALSE(ContentVersion::Parse(bad, "1.3")) << bad;
    }
}

TEST_F(ContentUpdateTest, UpdatesFromNginxOverHttpsAndFetchesOnlyWhatChanged) {
    const HttpsServer nginx(mFolder);
    UseServer(nginx.Url());

    EXPECT_FALSE(LaunchAndSettle());
    EXPECT_TRUE(mLog.Contains("certificate"));
    EXPECT_THAT(Cache(), ElementsAre());

    // Answers the files that one start of the game fetches.
    const auto launchTrusting = [&] {
        // nginx opens its log for appending, so after this truncation the next request is written
        // at the start of the file, and each launch reads only its own.
        std::filesystem::resize_file(nginx.Requests(), 0);
        Launch();
        // Given after `Launch`, to the `Http` of the app now running, and before `Settle` runs the
        // downloads to their end.
        App().GetHttp().SetExtraCaFile(nginx.Certificate());
        Settle();
        EXPECT_TRUE(IsReady()) << nginx.Output();
        // The server works one request at a time, so once it has logged this one it has logged them all.
        const auto last = App().GetHttp().Get(mSetup.ContentServer + "end");
        RunUntil([&] { return Files::ReadText(nginx.Requests())->ends_with("end\n"); });
        std::vector<std::string> names;
        const std::string log = *Files::ReadText(nginx.Requests());
        for (const std::string_view path : Split(TrimBlanks(log), '\n'))
            names.emplace_back(Split(path, '/').back());
        // Drops the test's own request for "end", which is logged last.
        names.pop_back();
        return names;
    };
    EXPECT_THAT(launchTrusting(),
                UnorderedElementsAre("VersionData.txt", "updatefilesbin.txt.ab", "roomthemedata.txt.ab",
                                     "localizationarea.txt.ab", "loading.png.ab", "coming_soon.png.ab",
                                     "den.prefab.ab", "shared.txt.ab", "den.png.ab", "den_lock.txt.ab"));
    EXPECT_THAT(launchTrusting(), ElementsAre("VersionData.txt"));

    Put(TextBundle("den_lock.txt", "other locks"));
    Publish(2);
    // The start that finds a new version fetches the new index only. The changed lock file follows
    // at the next start, and the bundles that did not change are not asked for again.
    EXPECT_THAT(launchTrusting(), ElementsAre("VersionData.txt", "updatefilesbin.txt.ab"));
    EXPECT_THAT(launchTrusting(), UnorderedElementsAre("VersionData.txt", "den_lock.txt.ab"));
}

}  // namespace
}  // namespace quintrel
