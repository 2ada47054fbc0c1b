/*
 * Feeds table, text and level sources to their packers and checks both the refusals and the packed
 * result. Sources are written under the names the packers expect, since a table's file name or a
 * text's language folder takes part in the checks. The later tests rewrite a source at its old
 * path and pack again, so the list of sources stays valid while the content changes.
 */
#include <gmock/gmock.h>

#include "Data/LocalizationType.h"
#include "DataPacker/LevelCommand.h"
#include "DataPacker/TableCommand.h"
#include "DataPacker/TextCommands.h"
#include "Support/ScratchFolder.h"
#include "Tools/ByteReader.h"
#include "Tools/DataTool.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

using testing::HasSubstr;

TEST(DataPacker, RefusesABadSourceWithFileLineAndReason) {
    struct Case {
        std::function<Status(PackJob&)> Pack;
        const char *File, *Content, *Refusal;
    };
    const std::vector<Case> cases{
        {PackTable, "SkinData.csv", "*,ID,Price\n", ":1: there is no column"},
        {PackTable, "SkinData.csv", "*,ID\n*,1003001\n", ":2: 1003001 is no skin id"},
        {PackTable, "RoomThemeData.csv", "*,ID\r\n*,1\r\n\r\n*,1\r\n", ":4: the ID 1 is used twice"},
        {PackTable, "RoomThemeData.csv", "*,ID\n*,one\n", ":2: \"one\" is no value"},
        {PackTable, "RoomThemeData.csv", "*,ID\n,1\n", ":2: a row must begin"},
        {PackTable, "LocalizationResourceData.csv", "*,ID\n*,2\n", ":2: languages must be in order"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,a, b\n", ":2: 4 cells"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,\"a\n", ":2: a quote is never closed"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,say \"a\"\n", ":2: a cell with a quote"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,a\n2,Other,b\n", ":3: the ID 2 is taken"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,a\n3,Two,b\n", ":3: the name Two is taken"},
        {PackTexts, "en/b.csv", "ID,Name,Text\n2,Two,\n", ":2: the text is empty"},
        {PackTexts, "xx/b.csv", "ID,Text\n", ":1: xx is no language"},
        {PackLevels, "lv.txt", "...B .BBB\nRBBR BRRB .... hidden\n", ":2: "},
    };
    for (const Case& bad : cases) {
        // A new folder for each case makes sure that a file found at job.Output was written by
        // this case.
        const ScratchFolder folder;
        PackJob job{{folder.Write(bad.File, bad.Content)}, folder / "out"};
        const Status status = bad.Pack(job);
        ASSERT_FALSE(status) << bad.Content;
        EXPECT_THAT(status.Error(), HasSubstr(std::string(bad.File) + bad.Refusal));
        // A refused job must leave no output behind, not even a partial one.
        EXPECT_FALSE(Files::Exists(job.Output));
    }
}

TEST(DataPacker, EveryLanguageMustHaveEveryText) {
    const ScratchFolder folder;
    // Once the C++ escapes are resolved, the quoted cell holds doubled quotes, a comma and a
    // backslash followed by n. The packer has to turn these into plain quotes and a real line
    // break, as the last expectation checks.
    const Path english = folder.Write("en/a.csv", "ID,Name,Text\n7,Score,\"\"\"{0}\"\",\\n{1}\"\n");
    std::vector<Path> sources{english};
    for (const LanguageNames& language : kLanguages) {
        if (language.Name == "en") continue;
        // Folders are spelt with a hyphen where the language name has an underscore.
        const std::string file = ReplaceAll(language.Name, "_", "-") + "/a.csv";
        sources.push_back(folder.Write(file, "ID,Text\n7,{0}{1}\n"));
    }
    // The last source is the only Indonesian one, so leaving it out makes that language
    // incomplete.
    EXPECT_THAT(StoreTexts({sources.begin(), sources.end() - 1}).Error(), HasSubstr("missing in Indonesian"));

    const auto withChinese = [&](std::string_view rows) {
        folder.Write("zh-cn/a.csv", fmt::format("ID,Text\n{}", rows));
        return StoreTexts(sources);
    };
    // A missing text is reported at the English line that declares it, because the Chinese file
    // has no line to point to. Differing placeholders are reported in the translation itself.
    EXPECT_THAT(withChinese("").Error(), HasSubstr("en/a.csv:2: text 7 is missing in ChineseCN"));
    EXPECT_THAT(withChinese("7,{0}").Error(), HasSubstr("zh-cn/a.csv:2: the placeholders differ"));

    // Placeholders may change their order, as long as the same ones occur. The reader hands out
    // one row per call, so the header must be read before the row of text 7.
    ByteReader reader(DataTool::DecryptToBytes(*withChinese("7,{1}分{0}")));
    EXPECT_EQ((*reader.ReadCSV())[2], "ChineseCN");
    const CsvRow& row = *reader.ReadCSV();
    EXPECT_EQ(row[2], "{1}分{0}");
    EXPECT_EQ(row[3], "\"{0}\",\n{1}");
}

TEST(DataPacker, RewordingATextLeavesTheHeaderOfIdsAlone) {
    const ScratchFolder folder;
    PackJob job{{folder.Write("en/a.csv", "ID,Name,Text\n7,Quit,Quit\n")}, folder / "TextIds.h"};
    ASSERT_TRUE(WriteTextIds(job));
    EXPECT_THAT(*Files::ReadText(job.Output), HasSubstr("inline constexpr int Quit = 7;"));
    // The hard link gives the first header a second name. If the next run put a new file in its
    // place, job.Output and the link would no longer be the same file and the check below would
    // fail.
    std::filesystem::create_hard_link(job.Output, folder / "first");
    folder.Write("en/a.csv", "ID,Name,Text\n7,Quit,Leave\n");
    ASSERT_TRUE(WriteTextIds(job));
    EXPECT_TRUE(std::filesystem::equivalent(job.Output, folder / "first"));
}

}  // namespace
}  // namespace quintrel
