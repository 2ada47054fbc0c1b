// The content cache in a data folder that others can write to as well: links, pipes and files where
// the game's own folders and files belong. Whatever is there, nothing outside the data folder is
// written, the game never waits on it, and the content arrives in the data folder's own folders.
#include <gmock/gmock.h>

#include "Bundles/BundleNames.h"
#include "Support/FifoTrap.h"
#include "Support/FolderSnapshot.h"
#include "Support/ServedPlayer.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using namespace BundleNames;

const fs::path kPublished = fs::path(QUINTREL_CONTENT_TREE) / "Android/RES_Test";
/// Long enough, in the game's time, for all the content to arrive over the loopback.
constexpr float kPatienceForContent = 60;

enum class Thing { LinkToFolder, LinkToFile, Pipe, File };

struct Trap {
    std::string Name;
    Thing Kind;
    /// Below the data folder.
    std::string At;
};

const std::vector<Trap> kTraps{
    {"AssetBundlesLinkedElsewhere", Thing::LinkToFolder, "AssetBundles"},
    {"VersionLinkedElsewhere", Thing::LinkToFolder, "Version"},
    {"UpdateInfoLinkedElsewhere", Thing::LinkToFolder, "UpdateInfo"},
    {"AFileForAssetBundles", Thing::File, "AssetBundles"},
    {"ABundleDraftLinkedToAFile", Thing::LinkToFile, "AssetBundles/roomthemedata.txt.ab.part"},
    {"TheVersionDraftLinkedToAFile", Thing::LinkToFile, "Version/VersionData.txt.part"},
    {"TheIndexDraftLinkedToAFile", Thing::LinkToFile, "UpdateInfo/updatefilesbin.txt.ab.part"},
    {"APipeForTheVersionDraft", Thing::Pipe, "Version/VersionData.txt.part"},
    {"APipeForABundleDraft", Thing::Pipe, "AssetBundles/roomthemedata.txt.ab.part"},
    {"APipeForTheVersionFile", Thing::Pipe, "Version/VersionData.txt"},
    {"APipeForTheIndex", Thing::Pipe, "UpdateInfo/updatefilesbin.txt.ab"},
    {"APipeForACachedBundle", Thing::Pipe, "AssetBundles/roomthemedata.txt.ab"},
};

void PrintTo(const Trap& trap, std::ostream* stream) {
    *stream << trap.Name;
}

/// Where each cached file comes from.
std::map<fs::path, fs::path> PublishedFiles() {
    std::map<fs::path, fs::path> files{
        {fs::path(kVersionFolder) / kVersionFile, kPublished / kVersionFolder / kVersionFile},
        {fs::path(kIndexFolder) / kIndexFile, kPublished / "1" / kIndexFolder / kIndexFile}};
    for (const auto& bundle : fs::directory_iterator(kPublished / "1" / kBundleFolder))
        files[fs::path(kBundleFolder) / bundle.path().filename()] = bundle.path();
    return files;
}

bool IsPlainFile(const fs::path& path) {
    return fs::is_regular_file(fs::symlink_status(path));
}

class CacheFolderTest : public testing::Test {
protected:
    CacheFolderTest() {
        mServer.Start();
        mScratch.Write("elsewhere/folder/theirs", "theirs");
        mScratch.Write("elsewhere/file", "theirs");
        mElsewhere = Snapshot(mScratch / "elsewhere");
    }

    /// A player at level 20, who has opened the rooms, until every file has arrived; then a tap.
    void Play(const fs::path& dataFolder) {
        ServedPlayer player({{"Stage", 20}, {"RoomTip", 1}}, mServer, dataFolder);
        player.WaitUntil([&] { return HasArrived(dataFolder, false); }, "the content", kPatienceForContent);
        EXPECT_TRUE(HasArrived(dataFolder, true));
        player.Tap("Play").WaitUntilPlayable();
    }

    /// Every file in the data folder's own folders, with the bytes that were published.
    bool HasArrived(const fs::path& dataFolder, bool readsThem) const {
        const fs::path real = fs::canonical(dataFolder);
        for (const auto& [cached, published] : mPublished) {
            const fs::path file = real / cached;
            if (!IsPlainFile(file) || !fs::is_directory(fs::symlink_status(file.parent_path()))) return false;
            if (fs::file_size(file) != fs::file_size(published)) return false;
            if (readsThem && *Files::ReadBytes(file) != *Files::ReadBytes(published)) return false;
        }
        return true;
    }

    void ExpectNothingElsewhereChanged() const { EXPECT_EQ(Snapshot(mScratch / "elsewhere"), mElsewhere); }

    ScratchFolder mScratch;
    LoopbackServer mServer{fs::path(QUINTREL_CONTENT_TREE).parent_path()};
    std::map<std::string, std::string> mElsewhere;
    const std::map<fs::path, fs::path> mPublished = PublishedFiles();
};

class CacheTrapTest : public CacheFolderTest, public testing::WithParamInterface<Trap> {};

TEST_P(CacheTrapTest, NothingOutsideIsWrittenNothingWaitsAndTheContentArrives) {
    const Trap& trap = GetParam();
    const fs::path at = mScratch / "data" / trap.At;
    fs::create_directories(at.parent_path());
    std::optional<FifoTrap> pipe;
    switch (trap.Kind) {
        case Thing::LinkToFolder: fs::create_directory_symlink(mScratch / "elsewhere/folder", at); break;
        case Thing::LinkToFile: fs::create_symlink(mScratch / "elsewhere/file", at); break;
        case Thing::Pipe: ASSERT_TRUE(pipe.emplace(at).IsSet()); break;
        case Thing::File: mScratch.Write("data/" + trap.At, "stale"); break;
    }

    Play(mScratch / "data");
    ExpectNothingElsewhereChanged();
    if (pipe) {
        EXPECT_FALSE(pipe->HasCaught()) << "the game waited on a pipe";
    }
}

INSTANTIATE_TEST_SUITE_P(Traps, CacheTrapTest, testing::ValuesIn(kTraps),
                         [](const testing::TestParamInfo<Trap>& info) { return info.param.Name; });

TEST_F(CacheFolderTest, ADataFolderReachedThroughALinkIsFilledInTheRealFolder) {
    fs::create_directories(mScratch / "real");
    fs::create_directory_symlink(mScratch / "real", mScratch / "data");

    Play(mScratch / "data");
    EXPECT_TRUE(HasArrived(mScratch / "real", true));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(mScratch / "real" / kBundleFolder)));
}

}  // namespace
}  // namespace quintrel
