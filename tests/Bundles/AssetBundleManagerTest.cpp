/*
 * Drives the bundle manager with files in the test's own folder. A test fills the cache or the
 * packaged files, then Init() reads the index and Load() asks for bundles by name; both helpers
 * run frames until the callback has answered. The cases cover what outlives a bundle, the order of
 * loads, the sweep, damaged files and indexes, and retries.
 */
#include "Bundles/AssetBundleManager.h"
#include "Data/UserData.h"
#include "Download/ContentFixture.h"
#include "Download/RetrySchedule.h"
#include "Engine/Core/World.h"
#include "Rooms/ResourcesManager.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

class AssetBundleManagerTest : public ContentFixture {
protected:
    static AssetBundleManager& Manager() { return ResourcesManager::ABManager(); }

    /// Puts all that is published into the cache, or among the packaged files.
    void Install(std::string_view folder = "data") {
        std::filesystem::copy(Published("1"), mFolder / folder, std::filesystem::copy_options::recursive);
    }

    bool Init(int budget = 100) {
        std::optional<bool> report;
        Manager().Init([&](bool success) { report = success; }, budget);
        RunUntil([&] { return report.has_value(); });
        return *report;
    }

    AssetBundleInfoPtr Load(std::string_view name) {
        std::optional<AssetBundleInfoPtr> answer;
        Manager().Load(name, [&](const AssetBundleInfoPtr& info) { answer = info; });
        EXPECT_FALSE(answer) << "never at once";
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// A released record has lost its notice.
    static bool IsLoaded(const AssetBundleInfoPtr& info) { return static_cast<bool>(info->onUnloaded); }
};

TEST_F(AssetBundleManagerTest, MainObjectsComeByKindAndOutliveTheirBundles) {
    Install();
    // An unreadable bundle still answers with a record, only its main object is empty; a name that
    // is not in the index answers null.
    mFolder.Write("data/AssetBundles/loft.png.ab", "no bundle");
    ASSERT_TRUE(Init());
    const auto text = Load("Den_Lock.txt")->RequireNoRetain<TextAsset>();
    const Sprite picture = Load("den.png")->RequireNoRetain<SpriteFrame>();
    const auto scene = Load("den.prefab")->CacheObject();
    EXPECT_FALSE(Load("den.png")->RequireNoRetain<TextAsset>());
    EXPECT_FALSE(Load("den.png")->Instantiate());
    EXPECT_EQ(Load("loft.png")->mainObject(), BundleAsset());
    EXPECT_FALSE(Load("unknown"));
    EXPECT_TRUE(mLog.Contains("abFileName can't find info:unknown.ab"));

    // Dropping the bundles must not harm what was taken from them. The scene can even still read
    // shared.txt, which comes from a bundle it depends on.
    Manager().Clear();
    EXPECT_EQ(text->Text, "locks");
    EXPECT_EQ(picture->Size, Vec2(2, 1));
    EXPECT_TRUE(picture->Page->Load());
    EXPECT_EQ(scene->Name, "den");
    EXPECT_EQ(AsText(*scene->Read("shared.txt", Files::kLargestFile)), "shared");
}

TEST_F(AssetBundleManagerTest, ABundleWithTwoEntriesOfOneNameIsDamagedAndSaysWhichItIs) {
    Install();
    // The zip format lets two entries share a name. The second is written under another and renamed in
    // place: a checksum covers the data alone, so the file stays whole.
    const std::string scene = Json{{"name", "den"}}.dump();
    Bytes twins = *Bundle::Write(
        {{"den.prefab", Bytes(scene.begin(), scene.end())}, {"page.png", {4}}, {"page.pnG", {16}}});
    const std::string_view twin = "page.pnG";
    for (auto at = std::search(twins.begin(), twins.end(), twin.begin(), twin.end()); at != twins.end();
         at = std::search(at, twins.end(), twin.begin(), twin.end())) {
        // A zip file holds each entry name twice, before the data and in the directory at its end,
        // so every match is replaced. Both names have eight characters, which keeps all offsets
        // valid.
        at = std::ranges::copy(std::string_view("page.png"), at).out;
    }
    ASSERT_TRUE(Files::Write(mFolder.Below("data/AssetBundles/den.prefab.ab"), twins));
    ASSERT_TRUE(Init());
    mLog.Clear();
    EXPECT_FALSE(Load("den.prefab")->CacheObject());
    EXPECT_THAT(mLog.Problems(),
                ElementsAre(testing::HasSubstr("den.prefab.ab: two entries are named page.png")));
    // What does not depend on it goes on.
    EXPECT_TRUE(Load("loft.prefab")->CacheObject());
}

TEST_F(AssetBundleManagerTest, LoadsFollowPriorityThenAgeWithinTheBudgetAndDependenciesComeFirst) {
    Install();
    // A budget of 1 allows one load at a time, which makes the order visible.
    ASSERT_TRUE(Init(1));
    std::vector<std::string> order;
    const auto note = [&](const AssetBundleInfoPtr& info) { order.push_back(info->bundleName); };
    Manager().Load("loft.png", note);
    Manager().Load("den.png", note);
    Manager().Load("den.prefab", 5, note);
    Manager().Load("loft.png", note);
    RunFrames(2);
    EXPECT_THAT(order, ElementsAre()) << "the one place goes to the dependency";
    Settle();
    // den.prefab overtakes the others with priority 5, after its dependency. The second request
    // for loft.png joins the first, so both are answered together, ahead of den.png.
    EXPECT_THAT(order, ElementsAre("den.prefab.ab", "loft.png.ab", "loft.png.ab", "den.png.ab"));
    // The reference is held by den.prefab; asking for a bundle adds none.
    EXPECT_EQ(Load("shared.txt")->refCount(), 1);
}

TEST_F(AssetBundleManagerTest, TheSweepReleasesTwentyAtATimeOfWhatNobodyNeeds) {
    for (int i = 0; i < 25; ++i) Put(TextBundle(std::to_string(i), ""));
    Publish();
    Install();
    ASSERT_TRUE(Init());
    std::vector<AssetBundleInfoPtr> spare;
    for (int i = 0; i < 25; ++i) spare.push_back(Load(std::to_string(i)));
    const AssetBundleInfoPtr room = Load("loft.prefab"), shared = Load("shared.txt");
    Node& owner = App().GetWorld().SceneRoot().AddChild("Owner");
    room->Retain(owner);

    // Each round is one frame of five seconds. The first releases nothing, the second takes 20 of
    // the 25, the third the last 5. The room stays because its owner retains it, and shared.txt
    // because the room needs it.
    for (const int left : {25, 5, 0}) {
        RunFrames(1, 5);
        EXPECT_EQ(std::ranges::count_if(spare, IsLoaded), left);
    }
    EXPECT_TRUE(IsLoaded(room) && IsLoaded(shared));
    owner.Destroy();
    // With the owner gone both are released, and the next load has to bring them back in.
    RunFrames(2, 2.5f);
    EXPECT_FALSE(IsLoaded(room) || IsLoaded(shared));
    EXPECT_TRUE(Load("loft.prefab")->CacheObject()->Read("shared.txt", Files::kLargestFile));
}

TEST_F(AssetBundleManagerTest, PackagedCopiesFillTheCacheAndAFailedDependencyIsLeftOut) {
    EXPECT_FALSE(Init());
    EXPECT_TRUE(mLog.Contains("updatefilesbin.txt.ab not exist!"));

    Install("packaged");
    // The packaged set now lacks a file that den.prefab depends on. The prefab must still load,
    // while asking for the file itself answers null.
    ASSERT_TRUE(Files::Delete(mFolder / "packaged/AssetBundles/shared.txt.ab"));
    ASSERT_TRUE(Init());
    EXPECT_TRUE(Load("den.prefab")->CacheObject());
    EXPECT_FALSE(Load("shared.txt"));
    EXPECT_TRUE(Files::Exists(mFolder / "data/UpdateInfo/updatefilesbin.txt.ab"));
    EXPECT_TRUE(Files::Exists(mFolder / "data/AssetBundles/den.prefab.ab"));
}

TEST_F(AssetBundleManagerTest, NobodyWaitsForEverOnABadIndexOrACycle) {
    Install();
    const Files::Place file = mFolder.Below("data/UpdateInfo/updatefilesbin.txt.ab");
    // A and B need each other, and the bundle with the short name c needs both.
    const Bytes cycle =
        IndexFile(LineIndex({"p|A|a|x|0|1|1|1|B", "p|B|b|x|0|1|1|1|A", "p|shared.txt.ab|c|x|0|1|2|2|A|B"}));
    for (const Bytes& bad :
         {IndexFile("ABDB\1"), IndexFile("other"), *Bundle::Write({{"other", {}}}), cycle}) {
        ASSERT_TRUE(Files::Write(file, bad));
        EXPECT_FALSE(Init());
    }
    // After a failed Init() a request is answered with null and nothing is left loading.
    EXPECT_FALSE(Load("c"));
    EXPECT_FALSE(Manager().isCurrentLoading());
}

TEST_F(AssetBundleManagerTest, ALoadWithRetryAnswersOnceTheFileCanBeFetched) {
    Install();
    UserData::DataVersion.Set(1);
    ASSERT_TRUE(Init());
    // Removed from the cache and from what is published, so the first attempt must fail.
    for (const auto& file :
         {mFolder / "data/AssetBundles/den.png.ab", Published("1/AssetBundles/den.png.ab")}) {
        ASSERT_TRUE(Files::Delete(file));
    }
    std::vector<bool> answers;
    // The request without retry gives up with null, so false comes first; the retrying one is
    // answered only after Publish() has put the file back.
    for (const bool retry : {true, false}) {
        ResourcesManager::LoadAssetAsync(
            "den.png", [&](const auto& info) { answers.push_back(info != nullptr); }, retry);
    }
    RunUntil([&] { return !answers.empty(); });
    Publish();
    // A file that was not there is asked for again once the first wait is over.
    RunFrames(1, static_cast<float>(RetrySchedule::kPlainWait));
    Settle();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace quintrel
