/*
 * Checks how tables are read, from small flawed ones written in the tests to those the game ships
 * with. The tests feed enciphered text to the reader, to the asset folder or to the Init
 * functions, then look at the lookups, the order of the skin lists and the log.
 */
#include <set>

#include "Data/DataFixture.h"
#include "Data/DataManager.h"
#include "Data/DataReader.h"
#include "Data/TextIds.h"
#include "Data/UserData.h"

namespace quintrel {
namespace {

using namespace DataManager;
using testing::ElementsAre;
using TablesTest = DataFixture;

std::vector<int> Ids(const SkinList& skins) {
    std::vector<int> ids;
    for (const SkinData* skin : skins) ids.push_back(skin->ID);
    return ids;
}

// Lines without a leading star are passed over, so the row of 8 leaves no trace. In the first row
// of 7 the bad number is logged and the other fields are kept, and the cell beyond the header is
// ignored. The second row of 7 is logged as a duplicate and the first one stays.
TEST_F(TablesTest, AReaderKeepsWhatItCanOfAFlawedTable) {
    const auto table = DataReader::LoadRoomTable<SkinData>(
        DataTool::Encrypt("remark\n*,ID,Other,LimitValue,PreviewName\n*,7,x,ten,a,extra\n8,x,1\n*,7,,3,b\n"),
        "Skins");
    ASSERT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.Find(7)->PreviewName, "a");
    EXPECT_THAT(mLog.Lines(),
                ElementsAre("error datafile=Skins fieldinfo=LimitValue fieldinfoValue=ten  ID 7", "ID ID",
                            "SkinData", "1", "7"));
}

TEST_F(TablesTest, AMissingTableIsTriedAgainAndSkinListsKeepTheirOrders) {
    UseOwnAssets();
    EXPECT_FALSE(GetSkinDataById(1000001));
    EXPECT_THAT(mLog.Problems(), ElementsAre("not found file :SkinData"));
    // The file appears without a restart, so the failed lookup above must not have been
    // remembered.
    mFolder.Write(
        "assets/Data/SkinData",
        DataTool::Encrypt("*,ID,LimitValue\n*,1000201,900\n*,1000002,30\n*,1000101,20\n*,1000001,1\n"
                          "*,1002001,1\n*,1002002,10\n*,1002201,500\n*,1001201,100\n"));
    // Tube skins come in groups by the hundreds of their ID and keep the order of the table within
    // a group, which puts 1000002 before 1000001.
    EXPECT_THAT(Ids(GetTubeSkinDataList()), ElementsAre(1000002, 1000001, 1000101, 1000201));
    UserData::AddUnlockKey(1001201);
    // The skin just unlocked is left out, and the others go by rising price, 500 before 900.
    EXPECT_THAT(Ids(GetCoinLockSkinDataList()), ElementsAre(1002201, 1000201));
    EXPECT_EQ(GetLevelLockSkinDataList().size(), 5u);
    UserData::Stage.Set(20);
    EXPECT_THAT(Ids(GetLevelLockSkinDataList()), ElementsAre(1002001, 1002002, 1000101, 1000002));
    UserData::Stage.Set(31);
    EXPECT_TRUE(GetLevelLockSkinDataList().empty());
}

TEST_F(TablesTest, DownloadedTablesAddTextsAndReplaceRooms) {
    InitLanguageData(
        DataTool::Encrypt(fmt::format("*,ID,English,German\n*,{},Other,\n*,5,Sofa,\n", Text::Loading)));
    // A downloaded row does not replace a text that already exists; it can only add one, like 5.
    EXPECT_EQ(GetLocalizationData(Text::Loading)->GetText(), "Loading{0}");
    EXPECT_EQ(GetLocalizationData(5)->GetText(), "Sofa");
    LocalizationData::UseLanguage(LocalizationType::de);
    EXPECT_EQ(GetLocalizationData(5)->GetText(), "");

    std::vector<bool> answers;
    const auto note = [&](bool readable) { answers.push_back(readable); };
    InitRoomData(DataTool::Encrypt("*,ID,ThemeResourceName\n*,1,den\n"), note);
    EXPECT_EQ(GetRoomThemeDataById(1)->ThemeResourceName, "den");
    // An unreadable table leaves no rooms at all, not those of the table before, and is reported
    // as false.
    InitRoomData("no table", note);
    EXPECT_EQ(GetRoomThemeDataCount(), 0);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(TablesTest, TheShippedTablesHoldWhatTheGameCountsOn) {
    for (int id = 1; id <= Count(kLanguages); ++id) {
        const auto* language = GetLocalizationResourceData(static_cast<LocalizationType>(id));
        EXPECT_EQ(ReplaceAll(language->Code, "-", "_"), kLanguages[id - 1].Name);
        EXPECT_FALSE(language->NeedReverse());
    }
    using namespace GlobalData;
    const std::array single{NO_VIDEO_TIP, NO_STEP_TIP, ChallengeTutorialTipKey, EndTextKey};
    for (const auto keys : std::vector<std::span<const int>>{single, TutorialTipKey, MonthKeys, LeagueKeys}) {
        for (const int key : keys) EXPECT_TRUE(GetLocalizationData(key)) << key;
    }
    for (const SkinList& kind : {GetTubeSkinDataList(), GetThemeSkinDataList(), GetBallSkinDataList()}) {
        EXPECT_GE(kind.size(), 12u);
    }
    for (const int owned : {1000001, 1001001, 1002001, 1002010})
        EXPECT_EQ(GetSkinDataById(owned)->LimitValue, 1);
    std::set<int> levels;
    for (const SkinData* skin : GetLevelLockSkinDataList()) {
        // No two of these skins may share a level, except level 1.
        EXPECT_TRUE(levels.insert(skin->LimitValue).second || skin->LimitValue == 1) << skin->ID;
    }
    // This has to come before the lookup of language 40, which logs a problem itself and falls
    // back to English.
    EXPECT_THAT(mLog.Problems(), testing::IsEmpty());

    EXPECT_EQ(GetLocalizationResourceData(static_cast<LocalizationType>(40))->Code, "en");
    EXPECT_THAT(mLog.Problems(), ElementsAre("localization type config error ! 40 40"));
}

}  // namespace
}  // namespace quintrel
