/*
 * Feeds the index reader small indexes in its line form and its byte form, and the packer small
 * sets of bundles. The reader must turn names into records with their dependencies, and refuse
 * what is damaged, leaves the cache folder or could never load. The packer must refuse to write
 * such content in the first place.
 */
#include "Bundles/AssetBundleDataReader.h"
#include "Download/ContentFixture.h"

namespace quintrel {
namespace {

using BundleIndexTest = ContentFixture;

std::string FullNames(const BundleRecords& records) {
    std::string names;
    for (const AssetBundleData* record : records) names += record->fullName + " ";
    return names;
}

TEST_F(BundleIndexTest, TheLineFormResolvesNamesAndDependencies) {
    // After p come the full name, the short name and the hash; the size is the sixth field, and
    // the line ends with a count and that many dependencies. The second line for A replaces the
    // first, yet room.prefab still leads to A and not to C. C is needed by A and by B but listed
    // once.
    const auto read = AssetBundleDataReader::FromBytes(
        AsBytes(LineIndex({"p|A|room.prefab|old|0|1|1|0", "p|A|other|SuM|1|67108864|2|2|B|C",
                           "p|B|b|x|0|1|1|1|C", "p|C|room.prefab|x|0|1|1|0"})));
    ASSERT_TRUE(read) << read.Error();
    const AssetBundleDataReader& index = **read;
    EXPECT_EQ(FullNames(index.GetAssetAndAllDep("Room.prefab")), "A B C ");
    EXPECT_EQ(FullNames(index.GetAssetAndAllDep("nothing")), "");
    EXPECT_EQ(index.GetAssetBundleInfo("A")->md5, "sum");
    EXPECT_EQ(index.GetAssetBundleInfo("A")->size, Files::kLargestFile);
}

TEST_F(BundleIndexTest, DamageAndNamesThatLeaveTheCacheAreRefused) {
    // Besides bad paths, names and sizes, the list has a dependency that is not in the index, a
    // count of dependencies that the line does not hold, a line cut short and a bundle that needs
    // itself.
    for (const char* record :
         {"p|../a|a|x|0|1|1|0", "p|/etc/a|a|x|0|1|1|0", "p|a/../../b|a|x|0|1|1|0", "p|..\\a|a|x|0|1|1|0",
          "p||a|x|0|1|1|0", "p|a|../a|x|0|1|1|0", "p|a|a|x|0|-1|1|0", "p|a|a|x|0|big|1|0",
          // Larger than any file that the game fetches or reads.
          "p|a|a|x|0|67108865|1|0", "p|a|a|x|0|5000000000|1|0", "p|a|a|x|0|1|1|1|b",
          "p|a|a|x|0|1|1|2000000000", "p|a|a", "p|a|a|x|0|1|1|1|a"}) {
        EXPECT_FALSE(AssetBundleDataReader::FromBytes(AsBytes(LineIndex({record})))) << record;
    }
    // Bundles that need each other could never load.
    EXPECT_FALSE(AssetBundleDataReader::FromBytes(AsBytes(
        LineIndex({"p|A|a|x|0|1|1|1|B", "p|B|b|x|0|1|1|1|C", "p|C|c|x|0|1|1|1|A", "p|D|d|x|0|1|1|1|A"}))));
    // A file: address would read this as "../a".
    EXPECT_EQ(Http::EscapePath("%2e%2e/a?#"), "%252e%252e/a%3F%23");
}

TEST_F(BundleIndexTest, ASmallFileCannotUnfoldIntoEndlessDependencies) {
    const std::string record = "p|a|a|x|0|1|1|4096|" + fmt::to_string(fmt::join(std::string(4096, 'b'), "|"));
    const std::string needed = "p|b|b|x|0|1|1|0";
    EXPECT_TRUE(AssetBundleDataReader::FromBytes(AsBytes(LineIndex({record, needed}))));
    // One line with 4096 dependencies passes; five of them, 20480 in all, do not. The five share
    // one name and would replace each other, so the limit counts what is read, not what remains.
    std::vector records(5, record);
    records.push_back(needed);
    EXPECT_FALSE(AssetBundleDataReader::FromBytes(AsBytes(LineIndex(records))));
}

TEST_F(BundleIndexTest, TheByteFormIsReadAsDocumentedAndSurvivesAnyDamage) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; without it the text would end at the first one.
    const std::string first = "\1q\0\0\0\0\1a\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s;
    const std::string index = "ABDB\2\0\0\0\1A\1B"s + first + "\x80\1" + std::string(128, 'p') +
                              "\1\0\0\0\1b\3sum\1\0\0\0\0\1\0\0\0\0\0\0\2\0\0\0\1\0\0\0\0\0\0\0"s;
    const auto read = AssetBundleDataReader::FromBytes(AsBytes(index));
    ASSERT_TRUE(read) << read.Error();
    const AssetBundleData& record = *(*read)->GetAssetBundleInfoByShortName("B");
    EXPECT_EQ(record.size, 256);
    EXPECT_EQ(record.compositeType, AssetBundleExportType::Root);
    EXPECT_EQ(FullNames(record.dependList), "A ");

    // Only the names, or the names and the first record, are an index by themselves.
    constexpr std::size_t kFirstRecord = 12;
    // The names end at byte 12: ABDB, four more bytes, then two names of a length byte and a
    // letter each, so 4 + 4 + 2 + 2. An altered copy may read or fail, as long as the reader
    // returns.
    for (std::size_t at = 0; at < index.size(); ++at) {
        const bool readsCut = static_cast<bool>(AssetBundleDataReader::FromBytes(AsBytes(index).first(at)));
        EXPECT_EQ(readsCut, at == kFirstRecord || at == kFirstRecord + first.size()) << at;
        std::string altered = index;
        altered[at] = '\xFF';
        static_cast<void>(AssetBundleDataReader::FromBytes(AsBytes(altered)));
    }
}

TEST_F(BundleIndexTest, ThePackerRefusesWhatTheGameCouldNotLoad) {
    // In turn: names that differ only in case, a missing dependency, a cycle, a path that climbs
    // out, and a bundle without entries. The refusal must leave no folder behind.
    const std::vector<std::vector<ContentBundle>> cases{
        {TextBundle("a", ""), TextBundle("A", "")},
        {TextBundle("a", "", {"b"})},
        {TextBundle("a", "", {"b"}), TextBundle("b", "", {"a"})},
        {TextBundle("../a", "")},
        {{"a"}},
    };
    for (const auto& bundles : cases) EXPECT_FALSE(WriteContentTree(mFolder / "refused", bundles));
    EXPECT_FALSE(Files::Exists(mFolder / "refused"));
}

TEST_F(BundleIndexTest, ThePackerReadsAFolderAndItsVersionFollowsTheContent) {
    mFolder.Write("source/den.prefab/atlas.json", "{}");
    mFolder.Write("source/den.prefab/den.prefab", "{}");
    // The capital letter and the Windows line end must not keep this from resolving to
    // shared.txt.ab.
    mFolder.Write("source/den.prefab/_dependencies.txt", "Shared.txt\r\n");
    const auto packWith = [&](std::string_view shared) {
        mFolder.Write("source/Shared.txt", shared);
        PackJob job{{mFolder / "source"}, mSetup.ContentFolder};
        EXPECT_TRUE(PackContent(job));
        return *Files::ReadText(VersionFileOf(job.Output));
    };
    const std::string version = packWith("one");
    EXPECT_NE(packWith("two"), version);
    EXPECT_EQ(packWith("one"), version);

    const auto index =
        AssetBundleDataReader::FromBundle(Bundle::FromFile(Published("1/UpdateInfo/updatefilesbin.txt.ab")));
    EXPECT_EQ(FullNames((*index)->GetAssetAndAllDep("den.prefab")), "den.prefab.ab shared.txt.ab ");
    // The entry named like the bundle comes first, although atlas.json sorts before it, and the
    // list of dependencies is not packed.
    EXPECT_THAT((*Bundle::FromFile(Published("1/AssetBundles/den.prefab.ab")))->Names(),
                testing::ElementsAre("den.prefab", "atlas.json"));
    EXPECT_FALSE(Files::Exists(Published("1/AssetBundles/loft.png.ab")));
}

}  // namespace
}  // namespace quintrel
