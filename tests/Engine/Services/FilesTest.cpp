// The one way into the data folder: nothing below its root is followed, nothing there can make the
// game wait, and every write leaves the save its room.
#include <gmock/gmock.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Store.h"
#include "Support/FifoTrap.h"
#include "Support/FolderSnapshot.h"
#include "Support/ScratchFolder.h"
#include "Support/SmallDisk.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

// What a test can plant in the way of a path. NameOf uses the value as an index into its list of
// names, so a new entry needs its name at the same position there.
enum class Thing { LinkToFolder, LinkToFile, DanglingLink, File, Folder, Pipe };

std::string_view NameOf(Thing thing) {
    constexpr std::array kNames{"a link to a folder elsewhere",
                                "a link to a file elsewhere",
                                "a dangling link",
                                "a file",
                                "a folder",
                                "a pipe"};
    return kNames.at(static_cast<std::size_t>(thing));
}

/// A data folder, and beside it a folder of someone else's that nothing may change.
class FilesTest : public testing::Test {
protected:
    // The snapshot comes after both files are written, as it is what every later state of that
    // folder is compared with.
    FilesTest() {
        fs::create_directories(mScratch / "data");
        mScratch.Write("elsewhere/folder/theirs", "theirs");
        mScratch.Write("elsewhere/file", "theirs");
        mElsewhere = Snapshot(mScratch / "elsewhere");
    }

    /// Puts the thing at that path below the data folder.
    void Put(Thing thing, const std::string& below) {
        const fs::path path = mScratch / "data" / below;
        // The folders above the thing are real ones, so it is the one odd step on the path: a link
        // put at "cache/deep" stands in a plain "cache".
        fs::create_directories(path.parent_path());
        switch (thing) {
            case Thing::LinkToFolder:
                fs::create_directory_symlink(mScratch / "elsewhere/folder", path);
                break;
            case Thing::LinkToFile: fs::create_symlink(mScratch / "elsewhere/file", path); break;
            case Thing::DanglingLink: fs::create_symlink(mScratch / "elsewhere/none", path); break;
            case Thing::File: mScratch.Write("data/" + below, "stale"); break;
            // With a file inside, the folder cannot be removed as an empty one could.
            case Thing::Folder: mScratch.Write("data/" + below + "/inside", "stale"); break;
            // Kept until the test ends, so that ExpectNothingElsewhereChanged can ask each trap,
            // those of earlier rounds included.
            case Thing::Pipe: mTraps.push_back(std::make_unique<FifoTrap>(path)); break;
        }
    }

    // Root and remainder stay apart, since the rule against following links holds for what is
    // below the root and not for the root itself.
    Files::Place Data(std::string_view below) const { return Files::Place(mScratch / "data", below); }
    bool IsRealFolder(std::string_view below) const {
        // The status of the entry itself is asked for; following it would let a link to a folder
        // pass as a real one.
        return fs::is_directory(fs::symlink_status(mScratch / "data" / below));
    }

    void ExpectNothingElsewhereChanged() const {
        EXPECT_EQ(Snapshot(mScratch / "elsewhere"), mElsewhere);
        for (const auto& trap : mTraps) EXPECT_FALSE(trap->HasCaught()) << "a pipe held up an open";
    }

    ScratchFolder mScratch;
    std::map<std::string, std::string> mElsewhere;
    std::vector<std::unique_ptr<FifoTrap>> mTraps;
    LogCapture mLog;
};

TEST_F(FilesTest, ReadsAreBoundedAndAFolderOrAPipeReadsAsNoFile) {
    // Eight bytes in all: a byte order mark of three, which ReadText drops, and five of text. The
    // limit of 7 below is therefore one byte too small, and the read fails instead of being cut
    // short.
    const fs::path file = mScratch.Write("a/b/text", "\xEF\xBB\xBFhello");
    EXPECT_EQ(*Files::ReadText(file), "hello");
    EXPECT_EQ(*Files::ReadText(mScratch.Below("a/b/text")), "hello");
    EXPECT_FALSE(Files::ReadBytes(file, 7));
    EXPECT_FALSE(Files::ReadBytes(mScratch.Below("a/b/text"), 7));
    EXPECT_FALSE(Files::ReadBytes(mScratch / "a"));

    // Outside the data folder a link is followed, as the folders that ship with the game may hold them,
    // but a pipe there does not hold up the reader either.
    fs::create_symlink(file, mScratch / "link");
    EXPECT_EQ(*Files::ReadText(mScratch / "link"), "hello");
    const FifoTrap pipe(mScratch / "pipe");
    // Without a pipe in place the read below would fail for want of a file and prove nothing.
    ASSERT_TRUE(pipe.IsSet());
    EXPECT_FALSE(Files::ReadBytes(mScratch / "pipe"));
    EXPECT_FALSE(pipe.HasCaught());
}

TEST_F(FilesTest, WhatStandsInAFoldersPlaceIsSetAsideAndARealFolderMade) {
    // A real folder is left out, as that is what the write needs there and it has no reason to
    // move it.
    for (const Thing thing :
         {Thing::LinkToFolder, Thing::LinkToFile, Thing::DanglingLink, Thing::File, Thing::Pipe}) {
        // The write goes to "cache/deep/file", so the thing blocks either the first folder on the
        // way or the second.
        for (const std::string at : {"cache", "cache/deep"}) {
            SCOPED_TRACE(fmt::format("{} at {}", NameOf(thing), at));
            fs::remove_all(mScratch / "data");
            Put(thing, at);
            // Read before the write, which moves the thing away. A dangling link, for example,
            // must be a link again under the name with ".aside", neither resolved nor turned into
            // something else.
            const auto before = fs::symlink_status(mScratch / "data" / at).type();

            ASSERT_TRUE(Files::Write(Data("cache/deep/file"), "new"));
            EXPECT_TRUE(IsRealFolder("cache") && IsRealFolder("cache/deep"));
            EXPECT_EQ(*Files::ReadText(Data("cache/deep/file")), "new");
            EXPECT_EQ(fs::symlink_status(mScratch / "data" / (at + ".aside")).type(), before)
                << "what was there is kept";
            ExpectNothingElsewhereChanged();
        }
    }
    // The log gathers over all the rounds, so one round at "cache/deep" is enough for this.
    EXPECT_TRUE(mLog.Contains("set aside as deep.aside"));
}

TEST_F(FilesTest, ADraftIsAlwaysNewAndWhatIsAtTheNameIsReplacedNeverFollowed) {
    // A write to "file" goes through a draft named "file.part" beside it. The first four cases
    // block the draft's name, the last four the final one.
    const std::vector<std::pair<Thing, std::string>> cases{
        {Thing::LinkToFile, "file.part"},
        {Thing::DanglingLink, "file.part"},
        {Thing::Pipe, "file.part"},
        {Thing::Folder, "file.part"},
        {Thing::LinkToFile, "file"},
        {Thing::LinkToFolder, "file"},
        {Thing::Pipe, "file"},
        {Thing::Folder, "file"},
    };
    for (const auto& [thing, at] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", NameOf(thing), at));
        fs::remove_all(mScratch / "data");
        Put(thing, "cache/" + at);

        ASSERT_TRUE(Files::Write(Data("cache/file"), "new"));
        // Asked of the entry itself, since a link to a plain file would pass if it were followed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mScratch / "data/cache/file")));
        EXPECT_EQ(*Files::ReadText(Data("cache/file")), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(mScratch / "data/cache/file.part")));
        ExpectNothingElsewhereChanged();
    }
}

TEST_F(FilesTest, BelowTheRootOnlyAPlainFileIsOne) {
    mScratch.Write("data/file", "ours");
    EXPECT_TRUE(Files::Exists(Data("file")));
    EXPECT_EQ(*Files::Size(Data("file")), 4u);
    // Each case gives the thing, where it is put and which path is then asked for. The last asks
    // for a file through a linked folder: "theirs" does exist at the link's target, so it is
    // missing here only because the link is not followed.
    for (const auto& [thing, at, file] : std::vector<std::tuple<Thing, std::string, std::string>>{
             {Thing::LinkToFile, "link", "link"},
             {Thing::Pipe, "pipe", "pipe"},
             {Thing::Folder, "folder", "folder"},
             {Thing::LinkToFolder, "cache", "cache/theirs"},
         }) {
        SCOPED_TRACE(NameOf(thing));
        Put(thing, at);
        EXPECT_FALSE(Files::Exists(Data(file)));
        EXPECT_FALSE(Files::Size(Data(file)));
        EXPECT_FALSE(Files::ReadBytes(Data(file)));
        // The question of room still gets a yes, though no plain file stands at that name.
        EXPECT_TRUE(Files::CheckRoom(Data(file), 1));
    }
    ExpectNothingElsewhereChanged();
}

TEST_F(FilesTest, TheRootItselfMayBeReachedThroughALink) {
    fs::create_directory_symlink(mScratch / "data", mScratch / "home");
    const Files::Place file(mScratch / "home", "cache/file");
    ASSERT_TRUE(Files::Write(file, "new"));
    // The folder has to appear in "data", where the link "home" leads, and the link above it must
    // not be set aside.
    EXPECT_TRUE(IsRealFolder("cache"));
    EXPECT_EQ(*Files::ReadText(mScratch / "data/cache/file"), "new");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(*Files::ReadText(file), "new");

    // Neither "new" nor "new/root" exists yet, so the write has to make the root as well.
    ASSERT_TRUE(Files::Write(Files::Place(mScratch / "new/root", "file"), "made"));
    EXPECT_EQ(*Files::ReadText(mScratch / "new/root/file"), "made");
}

TEST_F(FilesTest, APlaceThatWouldLeadOutOfItsRootNamesNothing) {
    // In turn: climbing out at once, climbing out after a step down, an absolute path, nothing at
    // all, the root itself, and a folder in place of a file.
    for (const std::string below :
         {"../elsewhere/file", "cache/../../elsewhere/file", "/elsewhere/file", "", ".", "cache/."}) {
        SCOPED_TRACE(below);
        const Files::Place place = Data(below);
        EXPECT_FALSE(place.NamesFile());
        EXPECT_FALSE(Files::Write(place, "new"));
        EXPECT_FALSE(Files::ReadBytes(place));
        EXPECT_FALSE(Files::Exists(place));
    }
    // Extending a place is held to the same rule: from "cache" the first ".." reaches the root and
    // the second leaves it.
    EXPECT_FALSE((Data("cache") / "../../elsewhere/file").NamesFile());
    ExpectNothingElsewhereChanged();
}

TEST_F(FilesTest, EveryWriteLeavesTheSaveItsReserve) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk takes root";
    const SmallDisk disk(mScratch / "disk", "8m");
    ASSERT_TRUE(disk.IsMounted()) << std::strerror(errno);
    constexpr std::size_t kMiB = 1 << 20;
    // On the disk of 8 MiB the first file of 3 leaves at most 5 free, above the reserve of 4.
    // Another 3 would leave 2 and is refused, while the half at the end leaves about 4.5 and fits.
    // Another reserve would need other sizes.
    static_assert(Store::kReserveBytes == 4 * kMiB, "the sizes below are chosen for that reserve");
    const Files::Place first(mScratch / "disk", "cache/first");
    const Files::Place second(mScratch / "disk", "cache/second");

    ASSERT_TRUE(Files::CheckRoom(first, 3 * kMiB));
    ASSERT_TRUE(Files::Write(first, std::string(3 * kMiB, 'x')));
    const auto before = Snapshot(mScratch / "disk");
    // A file in a folder that exists, one in a folder yet to be made, and one whose very root is
    // yet to be made: room has to be judged in each case without creating anything.
    for (const Files::Place& place :
         {second, Files::Place(mScratch / "disk", "new/file"), Files::Place(mScratch / "disk/new", "file")}) {
        SCOPED_TRACE(place.Path().string());
        EXPECT_FALSE(Files::CheckRoom(place, 3 * kMiB));
        const Status written = Files::Write(place, std::string(3 * kMiB, 'x'));
        ASSERT_FALSE(written);
        EXPECT_THAT(written.Error(), testing::HasSubstr("free on the disk"));
    }
    EXPECT_EQ(Snapshot(mScratch / "disk"), before) << "not even a draft or a folder is left";
    // The refusals were about size alone: a smaller file still goes to the same place.
    EXPECT_TRUE(Files::Write(second, std::string(kMiB / 2, 'x')));
}

}  // namespace
}  // namespace quintrel
