// The game killed outright at random moments of play and of downloading, over and over on one data
// folder. Each time the save must open with every level that was won and every purchase whole, no
// half-downloaded file may pass for a good one, and the game must go on to a playable level.
//
// The game runs in a child process and reports, after each frame and so after the frame's commit,
// what the save holds. The parent kills it with SIGKILL, and compares the save with the last report.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <bit>

#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/AssetBundleManager.h"
#include "Bundles/AssetBundlePathResolver.h"
#include "Bundles/BundleNames.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/FileUpdateHelper.h"
#include "Download/LoopbackServer.h"
#include "Endurance/Wanderer.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/Http.h"
#include "Engine/Services/Json.h"
#include "Engine/Services/Store.h"
#include "Rooms/ResourcesManager.h"
#include "Rooms/RoomScene.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/PlayerRewards.h"
#include "Support/Process.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

/// Real seconds: the child's start-up takes a good part of them.
constexpr double kLongestRound = 3;
/// A kill aimed at a download falls within so many of its frames.
constexpr int kMostFramesOfDownload = 150;
/// A room's picture and scene then take a hundred frames or so to arrive.
constexpr std::size_t kBytesAFrame = 16 << 10;
/// The real time of a frame while downloading, so that the parent can aim at one: the game is
/// otherwise much faster than the network.
constexpr auto kFrameOfDownload = std::chrono::milliseconds(2);
/// Now and then the downloads are wiped between runs, as a cleaner app might, so that there is always
/// something to download.
constexpr int kRoundsAWipe = 2;
/// And now and then a new version of the content is published, which has the game fetch the index.
constexpr int kRoundsAVersion = 4;

const fs::path kServedTree = "Quintrel/Android/RES_Test";

/// The content server's files: the built ones, under a version file of the test's own.
class ContentMirror {
public:
    explicit ContentMirror(fs::path root) : mRoot(std::move(root)) {
        const fs::path built = fs::path(QUINTREL_CONTENT_TREE).parent_path() / kServedTree;
        fs::create_directories(mRoot / kServedTree);
        for (const auto& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() != BundleNames::kVersionFolder)
                fs::create_directory_symlink(entry.path(), mRoot / kServedTree / entry.path().filename());
        }
        mVersion = Json::parse(*Files::ReadText(built / VersionFile()));
        Publish();
    }

    const fs::path& Root() const { return mRoot; }

    void PublishAnother() {
        mVersion["version"] = mVersion["version"].get<std::int64_t>() + 1;
        Publish();
    }

private:
    /// Below the served tree.
    static fs::path VersionFile() {
        return fs::path(BundleNames::kVersionFolder) / BundleNames::kVersionFile;
    }

    void Publish() const {
        ASSERT_TRUE(Files::Write(Files::Place(mRoot / kServedTree, VersionFile()), mVersion.dump()));
    }

    fs::path mRoot;
    Json mVersion;
};

/// What the save holds of the player's progress and possessions.
struct Holdings {
    int Stage = 1;
    int Coin = 0;
    int Fragments = 0;
    int OpenLocks = 0;
    int ShownRoom = 1;
    std::string Skins;

    /// Read as the game reads them, with the game's defaults.
    static Holdings Of(const Store& store) {
        const auto number = [&](const Saved<int>& saved) { return store.GetInt(saved.Key, saved.Default); };
        return {std::max(number(UserData::Stage), UserData::Stage.Min.Value),
                number(UserData::Coin),
                number(UserData::RoomFragment),
                number(UserData::RoomLock),
                number(UserData::ShowRoomID),
                store.GetText(UserData::UnlockKey.Key, UserData::UnlockKey.Default)};
    }

    std::string Line() const {
        return fmt::format("{} {} {} {} {} {}", Stage, Coin, Fragments, OpenLocks, ShownRoom, Skins);
    }

    static Holdings FromLine(std::string_view line) {
        Holdings held;
        std::istringstream(std::string(line)) >> held.Stage >> held.Coin >> held.Fragments >>
            held.OpenLocks >> held.ShownRoom >> held.Skins;
        return held;
    }

    std::set<int> OwnedSkins() const {
        std::set<int> owned;
        for (const std::string_view part : Split(Skins, '-')) {
            if (const auto id = ParseNumber<int>(part)) owned.insert(*id);
        }
        return owned;
    }

    bool operator==(const Holdings&) const = default;
};

/// The prices that the child reports, by which a save's purchases are weighed.
struct Prices {
    std::map<int, int> Skins;
    /// By room, the price of each lock item in order.
    std::map<int, std::vector<int>> Locks;

    /// Coins, and what the coins that were spent bought. Nothing else spends coins, so it never falls.
    int Wealth(const Holdings& held) const {
        int wealth = held.Coin;
        for (const int id : held.OwnedSkins()) {
            if (const auto price = Skins.find(id); price != Skins.end()) wealth += price->second;
        }
        return wealth;
    }

    /// The same for fragments and the items of the shown room; unknown until its locks have been seen.
    std::optional<int> RoomWealth(const Holdings& held) const {
        const auto locks = Locks.find(held.ShownRoom);
        if (locks == Locks.end()) return std::nullopt;
        int wealth = held.Fragments;
        for (int index = 0; index < Count(locks->second); ++index) {
            if ((held.OpenLocks >> index & 1) != 0) wealth += locks->second[index];
        }
        return wealth;
    }

    void Read(std::string_view line) {
        std::istringstream words{std::string(line.substr(2))};
        if (line.starts_with("P ")) {
            for (int id = 0, price = 0; words >> id >> price;) Skins[id] = price;
        } else if (line.starts_with("L ")) {
            int room = 0;
            words >> room;
            std::vector<int>& locks = Locks[room];
            locks.clear();
            for (int price = 0; words >> price;) locks.push_back(price);
        }
    }
};

// The child

/// One line to the parent, which takes only whole lines: a kill may cut the last one short.
void Say(int pipe, const std::string& line) {
    const std::string whole = line + "\n";
    if (write(pipe, whole.data(), whole.size()) < 0) _exit(EXIT_FAILURE);
}

/// The game in the child process, reporting to the parent through a pipe.
class Victim : public Wanderer {
public:
    Victim(std::uint64_t seed, const fs::path& folder, LoopbackServer& server, int pipe)
        : Wanderer(
              {}, seed,
              {.WaitForStart = false, .ContentServer = server.Url() + "/Quintrel/", .DataFolder = folder}),
          mServer(server),
          mPipe(pipe) {
        ReportPrices();
        WaitForStart();
    }

    void Say(const std::string& line) const { quintrel::Say(mPipe, line); }

protected:
    void AfterFrame() override {
        Player::AfterFrame();
        mServer.Serve();
        const Holdings held = Holdings::Of(App().GetStore());
        const bool downloading = App().GetHttp().IsBusy();
        ReportLocks();
        if (downloading) std::this_thread::sleep_for(kFrameOfDownload);
        // While downloading, every frame, so that the parent can count them.
        if (held == mLastSaid && !downloading && !mWasDownloading) return;
        Say(fmt::format("H {} {}", held.Line(), downloading ? 'D' : '-'));
        mLastSaid = held;
        mWasDownloading = downloading;
    }

private:
    void ReportPrices() const {
        std::string line = "P";
        for (const auto* list : {&DataManager::GetTubeSkinDataList(), &DataManager::GetThemeSkinDataList(),
                                 &DataManager::GetBallSkinDataList()}) {
            for (const SkinData* skin : *list) {
                if (skin->LimitType() == SkinData::ByCoins)
                    line += fmt::format(" {} {}", skin->ID, skin->LimitValue);
            }
        }
        Say(line);
    }

    void ReportLocks() {
        if (!ZoomSceneManager::Exists()) return;
        const ZoomSceneManager& rooms = *ZoomSceneManager::Instance();
        const int room = UserData::ShowRoomID();
        if (room == mLocksSaidFor || !rooms.IsBuilt(room) || rooms.LockList().empty()) return;
        std::string line = fmt::format("L {}", room);
        for (const LockItem* item : rooms.LockList()) line += fmt::format(" {}", item->LockValue);
        Say(line);
        mLocksSaidFor = room;
    }

    LoopbackServer& mServer;
    int mPipe;
    Holdings mLastSaid{.Stage = 0};
    bool mWasDownloading = false;
    int mLocksSaidFor = 0;
};

/// From a level to the home screen, by whichever way out the level has.
void GoHome(Victim& player) {
    constexpr int kMostTries = 20;
    for (int tries = 0; tries < kMostTries && !player.CanTap("MainPanel/Skins"); ++tries) {
        // The level's buttons wait while its board is busy, so the settings may not open at once.
        if (player.CanTap("Settings")) {
            player.Tap("Settings").Wait(0.5f);
            if (player.CanTap("Home")) player.Tap("Home");
        } else if (player.CanTap("Leave")) {
            player.Tap("Leave");
        } else {
            player.TapSomeButton();
        }
        player.Wait(0.5f);
    }
}

/// Buys the first skin for coins on a page of the shop, which its coins may or may not reach.
void GoShopping(Victim& player) {
    constexpr int kMostScrolls = 12;
    const Vec2 onList = Vec2(App().ScreenSize()) * Vec2{0.5f, 0.4f};
    if (!player.CanTap("MainPanel/Skins")) return;
    player.Tap("MainPanel/Skins").Wait(0.5f);
    const std::array tabs{"TubesTab", "ThemesTab", "BallsTab"};
    const char* tab = tabs[player.Chance.Range(0, Count(tabs))];
    if (player.CanTap(tab)) player.Tap(tab).Wait(0.5f);
    // The coin skins come last.
    for (int scroll = 0; scroll < kMostScrolls && !player.CanTap("Buy"); ++scroll) {
        player.Wheel(onList, -1);
        player.Wait(0.2f);
    }
    if (player.CanTap("Buy")) player.Tap("Buy").Wait(0.5f);
    if (player.CanTap("AddCoinPanel/Close")) player.Tap("AddCoinPanel/Close").Wait(0.5f);
    if (player.CanTap("SkinPanel/Back")) player.Tap("SkinPanel/Back").Wait(0.5f);
}

/// Opens what the fragments pay for, reading the room's messages on the way.
void Decorate(Victim& player) {
    constexpr int kMostSteps = 30;
    if (!player.CanTap("MainPanel/Rooms")) return;
    player.Tap("MainPanel/Rooms").Wait(1);
    for (int step = 0; step < kMostSteps; ++step) {
        if (player.CanTap("RoomTipPanel/Next")) {
            player.Tap("RoomTipPanel/Next");
        } else if (player.CanTap("Open") && player.Chance.Range(0, 4) > 0) {
            player.Tap("Open");
        } else {
            player.TapSomeButton();
        }
        player.Wait(0.5f);
    }
}

/// Wins levels, and as often goes home to shop or to furnish a room, until it is killed.
[[noreturn]] void PlayOn(Victim& player) {
    for (;;) {
        const int errand = player.Chance.Range(0, 4);
        player.WanderToALevel();
        if (errand < 2) {
            player.SolveLevel().Wait(1);
            continue;
        }
        GoHome(player);
        errand == 2 ? GoShopping(player) : Decorate(player);
    }
}

[[noreturn]] void RunChild(std::uint64_t seed, const fs::path& folder, const fs::path& served, int pipe) {
    LoopbackServer server(served);
    server.Throttle(kBytesAFrame);
    server.Start();
    try {
        Victim player(seed, folder, server, pipe);
        PlayOn(player);
    } catch (const std::exception& error) {
        Say(pipe, "X " + ReplaceAll(error.what(), "\n", " | "));
    }
    _exit(EXIT_FAILURE);
}

// The parent

/// The lines that the child wrote before it died.
struct Round {
    std::vector<std::string> Lines;
    bool KilledWhileDownloading = false;
    bool DiedByItself = false;
};

class ChildGame {
public:
    ChildGame(std::uint64_t seed, const fs::path& folder, const fs::path& served) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        mId = fork();
        if (mId == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ends[0]);
            RunChild(seed, folder, served, ends[1]);
        }
        close(ends[1]);
        mPipe = ends[0];
    }
    ~ChildGame() {
        if (mId > 0) Kill();
        close(mPipe);
    }
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    /// Reads what comes until the condition holds or the time is up; answers whether the child lives.
    bool ReadUntil(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& condition) {
        while (!condition()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return true;
            pollfd waiting{.fd = mPipe, .events = POLLIN};
            if (poll(&waiting, 1, static_cast<int>(left.count())) > 0 && !ReadSome()) return false;
        }
        return true;
    }

    /// Kills it, and takes in what it had written till then.
    void Kill() {
        kill(mId, SIGKILL);
        while (ReadSome()) {
        }
        waitpid(std::exchange(mId, 0), nullptr, 0);
    }

    const std::vector<std::string>& Lines() const { return mLines; }

private:
    /// Answers false at the end of the pipe.
    bool ReadSome() {
        std::array<char, 4096> buffer{};
        const ssize_t count = read(mPipe, buffer.data(), buffer.size());
        if (count <= 0) return false;
        mPartLine.append(buffer.data(), count);
        for (std::size_t end; (end = mPartLine.find('\n')) != std::string::npos;
             mPartLine.erase(0, end + 1)) {
            mLines.push_back(mPartLine.substr(0, end));
        }
        return true;
    }

    pid_t mId = 0;
    int mPipe = -1;
    std::string mPartLine;
    std::vector<std::string> mLines;
};

/// A report from a frame during which something was being downloaded.
bool InDownload(const std::string& line) {
    return line.starts_with("H ") && line.ends_with(" D");
}

int FramesOfDownload(const std::vector<std::string>& lines) {
    return static_cast<int>(std::ranges::count_if(lines, InDownload));
}

bool IsDownloading(const std::vector<std::string>& lines) {
    const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                           [](const std::string& line) { return line.starts_with("H "); });
    return last != lines.rend() && InDownload(*last);
}

/// Runs the game in a child until the moment that chance picks, and kills it there.
Round PlayUntilKilled(std::uint64_t seed, const fs::path& folder, const ContentMirror& server,
                      Random& chance) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double count) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(count));
    };
    ChildGame child(seed, folder, server.Root());
    const auto lastMoment = Clock::now() + seconds(chance.Range(0.05f, static_cast<float>(kLongestRound)));
    bool alive = true;
    // Most kills are aimed at a download; there is none most of the time, and then they fall anywhere.
    if (chance.Range(0, 3) > 0) {
        const int frames = chance.Range(1, kMostFramesOfDownload);
        alive = child.ReadUntil(lastMoment, [&] { return FramesOfDownload(child.Lines()) >= frames; });
    } else {
        alive = child.ReadUntil(lastMoment, [] { return false; });
    }
    child.Kill();
    return {child.Lines(), IsDownloading(child.Lines()), !alive};
}

/// Figures for the long form's report.
struct Tally {
    int Kills = 0;
    int InDownloads = 0;
    int SavesAheadOfTheReport = 0;
    int FilesChecked = 0;
    int FilesRefetched = 0;
    /// Files that a kill cut short while they were being written, which nothing reads.
    int Drafts = 0;
    int SkinsBought = 0;
    int ItemsOpened = 0;
    int Stage = 0;
    /// Content versions that the game took up.
    std::set<std::int64_t> Versions;
};

/// Each report must be as whole as a save: no level is lost, and wealth that counts what was bought
/// never falls.
void CheckReports(const std::vector<std::string>& lines, Prices& prices, Tally& tally) {
    std::optional<Holdings> before;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.starts_with("X ")) << "The game failed: " << line;
        prices.Read(line);
        if (!line.starts_with("H ")) continue;
        const Holdings now = Holdings::FromLine(std::string_view(line).substr(2));
        if (before) {
            SCOPED_TRACE(fmt::format("from \"{}\" to \"{}\"", before->Line(), now.Line()));
            EXPECT_GE(now.Stage, before->Stage);
            EXPECT_GE(prices.Wealth(now), prices.Wealth(*before));
            if (now.ShownRoom == before->ShownRoom && prices.RoomWealth(now)) {
                EXPECT_GE(*prices.RoomWealth(now), *prices.RoomWealth(*before));
            }
            tally.SkinsBought += now.Coin < before->Coin ? 1 : 0;
            tally.ItemsOpened += std::popcount(static_cast<unsigned>(now.OpenLocks & ~before->OpenLocks));
        }
        tally.Stage = std::max(tally.Stage, now.Stage);
        before = now;
    }
}

std::optional<Holdings> LastReport(const std::vector<std::string>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->starts_with("H ")) return Holdings::FromLine(std::string_view(*line).substr(2));
    }
    return std::nullopt;
}

/// Near the first content update and the rooms, or at that level, with coins to spend.
void WriteFirstSave(const fs::path& folder, int stage = FileUpdateHelper::kFirstUpdateLevel - 1) {
    Save save = SaveAtLevel(stage);
    save.insert({{"Coin", 5000}, {"RoomFragment", 6}});
    auto store = Store::Open(folder);
    ASSERT_TRUE(store) << store.Error();
    for (const auto& [key, value] : save) (*store)->SetInt(key, std::get<int>(value));
    (*store)->Flush();
}

/// The save as the kill left it, before the game has touched it again.
Holdings OpenSave(const fs::path& folder) {
    auto store = Store::Open(folder);
    if (!store) throw std::runtime_error("The save does not open: " + store.Error());
    EXPECT_FALSE(Files::Exists(folder / "save.db.damaged")) << "The save was found damaged";
    return Holdings::Of(**store);
}

void CheckSave(const Holdings& saved, const Holdings& reported, const Prices& prices, Tally& tally) {
    SCOPED_TRACE(fmt::format("saved \"{}\", last reported \"{}\"", saved.Line(), reported.Line()));
    EXPECT_GE(saved.Stage, reported.Stage) << "a won level was lost";
    EXPECT_THAT(saved.OwnedSkins(), testing::IsSupersetOf(reported.OwnedSkins()));
    EXPECT_GE(prices.Wealth(saved), prices.Wealth(reported)) << "coins were spent on nothing";
    if (saved.ShownRoom == reported.ShownRoom && prices.RoomWealth(saved)) {
        EXPECT_GE(*prices.RoomWealth(saved), *prices.RoomWealth(reported))
            << "fragments were spent on nothing";
    }
    if (saved != reported) ++tally.SavesAheadOfTheReport;
}

/// Every cached bundle that the game takes for good is the one that was published.
void CheckDownloads(Tally& tally) {
    const AssetBundleDataReader* index = ResourcesManager::ABManager().depInfoReader();
    const fs::path published = fs::path(QUINTREL_CONTENT_TREE) / "Android/RES_Test" /
                               std::to_string(UserData::DataVersion()) / "AssetBundles";
    const fs::path cache = FileUpdateHelper::BundleSavePath().Path();
    if (!index || !Files::Exists(cache)) return;
    for (const auto& entry : fs::directory_iterator(cache)) {
        tally.Drafts += entry.path().extension() == ".part" ? 1 : 0;
        const AssetBundleData* record = index->GetAssetBundleInfo(entry.path().filename().string());
        if (!record) continue;
        ++tally.FilesChecked;
        if (ResourcesManager::IsNeedDownLoad(record)) {
            ++tally.FilesRefetched;
            continue;
        }
        const Result<Bytes> cached = Files::ReadBytes(entry.path());
        const Result<Bytes> original = Files::ReadBytes(published / record->FolderPathName);
        ASSERT_TRUE(cached && original);
        EXPECT_TRUE(*cached == *original)
            << entry.path().filename() << " passes for good but is not what was published";
    }
}

/// The game starts on what the kill left, and reaches a level with its content settled. Its server
/// refuses: what this run fetched would leave the killed runs nothing to download.
void PlayAgain(const fs::path& folder, std::uint64_t seed, Tally& tally) {
    const LoopbackServer refusing(fs::path(QUINTREL_CONTENT_TREE).parent_path());
    Wanderer player({}, seed, {.ContentServer = refusing.Url() + "/Quintrel/", .DataFolder = folder});
    player.WanderToALevel();
    player.WaitUntil([] { return !App().GetHttp().IsBusy(); }, "the downloads to end");
    // The version is saved only once its index is whole on the disk.
    tally.Versions.insert(UserData::Version());
    if (UserData::Version() > 0) {
        EXPECT_TRUE(
            AssetBundleDataReader::FromBundle(Bundle::FromFile(AssetBundlePathResolver::CachedIndexFile())))
            << "version " << UserData::Version() << " is saved without its index";
    }
    CheckDownloads(tally);
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
}

TEST(Kill, EverySaveThatAKillLeavesOpensWhole) {
    const int kills = EnduranceSetting("KILLS", 10);
    const std::uint64_t seed = EnduranceSetting("SEED", 1);
    const ScratchFolder scratch;
    const fs::path folder = scratch / "data";
    ContentMirror server(scratch / "www");
    Random chance(seed);
    Prices prices;
    Tally tally;
    WriteFirstSave(folder);

    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("seed {}, kill {}", seed, kill));
        const Round round = PlayUntilKilled(seed + kill, folder, server, chance);
        CheckReports(round.Lines, prices, tally);
        ASSERT_FALSE(round.DiedByItself) << "The game ended before it was killed";
        ++tally.Kills;
        tally.InDownloads += round.KilledWhileDownloading ? 1 : 0;
        const Holdings saved = OpenSave(folder);
        if (const std::optional<Holdings> reported = LastReport(round.Lines)) {
            CheckSave(saved, *reported, prices, tally);
        }
        PlayAgain(folder, seed + kill, tally);
        if (chance.Range(0, kRoundsAWipe) == 0) fs::remove_all(folder / BundleNames::kBundleFolder);
        if (chance.Range(0, kRoundsAVersion) == 0) server.PublishAnother();
    }
    fmt::print(
        "{} kills, {} of them while downloading, {} on a save ahead of its last report; up to level {}, "
        "{} skins bought and {} room items opened; {} cached files checked, {} of them to be fetched again, "
        "{} drafts left; {} content versions taken up\n",
        tally.Kills, tally.InDownloads, tally.SavesAheadOfTheReport, tally.Stage, tally.SkinsBought,
        tally.ItemsOpened, tally.FilesChecked, tally.FilesRefetched, tally.Drafts, tally.Versions.size());
}

}  // namespace
}  // namespace quintrel

namespace quintrel {
namespace {

/// The desktop program with no display, which downloads its content as soon as it starts.
std::string DesktopProgram(const fs::path& folder, const LoopbackServer& server) {
    return fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "
        "ASAN_OPTIONS=detect_leaks=0 '{}' --size 90x160 --data-dir '{}' --content-url {}/Quintrel",
        QUINTREL_PROGRAM, folder.string(), server.Url());
}

TEST(Kill, TheDesktopProgramKilledWhileItDownloadsLeavesItsSaveAndItsDownloadsSound) {
    // The loop serves a kilobyte a millisecond to each download: the whole content takes some seconds.
    constexpr std::size_t kBytesAServe = 1 << 10;
    const int kills = EnduranceSetting("KILLS", 10) / 2;
    const std::uint64_t seed = EnduranceSetting("SEED", 1);
    const ScratchFolder scratch;
    const fs::path folder = scratch / "data";
    const ContentMirror mirror(scratch / "www");
    LoopbackServer server(mirror.Root());
    server.Throttle(kBytesAServe);
    server.Start();
    Random chance(seed);
    Tally tally;
    WriteFirstSave(folder, FileUpdateHelper::kFirstUpdateLevel);

    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("seed {}, kill {}", seed, kill));
        const int stage = OpenSave(folder).Stage;
        Process game(DesktopProgram(folder, server));
        // From its first request on, which comes once it has started.
        const std::size_t asked = server.Requests.size();
        AwaitRealTime([&] { return server.Serve(), server.Requests.size() > asked; }, "the first request");
        const auto moment =
            std::chrono::steady_clock::now() +
            std::chrono::milliseconds(chance.Range(0, static_cast<int>(kLongestRound * 1000)));
        AwaitRealTime([&] { return server.Serve(), std::chrono::steady_clock::now() >= moment; },
                      "the moment to kill");
        tally.InDownloads += server.IsServing() ? 1 : 0;
        ASSERT_EQ(game.End(SIGKILL), -1) << "The program ended before it was killed:\n" << game.Output();
        server.Recover();
        ++tally.Kills;
        EXPECT_GE(OpenSave(folder).Stage, stage) << "a won level was lost";
        PlayAgain(folder, seed + kill, tally);
        if (chance.Range(0, kRoundsAWipe) == 0) fs::remove_all(folder / BundleNames::kBundleFolder);
    }
    fmt::print(
        "{} kills of the desktop program, {} of them while downloading; {} cached files checked, {} of "
        "them to be fetched again\n",
        tally.Kills, tally.InDownloads, tally.FilesChecked, tally.FilesRefetched);
}

}  // namespace
}  // namespace quintrel
