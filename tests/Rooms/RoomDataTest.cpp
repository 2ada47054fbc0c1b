// A room's scene and lock file come from a server, so neither may be trusted.
#include <gmock/gmock.h>

#include "Bundles/RoomFormat.h"
#include "Bundles/RoomTree.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "DataPacker/CsvSource.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Rooms/LockFile.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/Driver.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

using testing::HasSubstr;

std::string Repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// All the scenes are built under one parent, so whatever a refused one left behind would still be
// found there at the end.
TEST(RoomData, AMalformedOrGreedySceneIsRefusedAndLeavesNothing) {
    Driver driver;
    // A sound atlas of one page, filled by one sprite, for the cases whose fault lies elsewhere.
    const std::string index =
        R"({"pages":[{"file":"p","size":[8,8]}],"sprites":{"dot":{"page":0,"rect":[0,0,8,8],"size":[8,8]}}})";
    // Eight pages of 4096 x 4096: each is bounded, and together they are not.
    const Json pages = Json::array({{{"file", "p"}, {"size", {4096, 4096}}}});
    // At four bytes a pixel one such page takes 64 MiB, and the eight take 512 MiB. The case below
    // names this index four times over.
    const std::string greedy =
        Json{{"pages", Json(std::vector(8, pages[0]))}, {"sprites", Json::object()}}.dump();
    // An index is refused by its length before it is parsed.
    const std::string bloated = index + std::string(RoomFormat::kMaxAtlasIndexBytes, ' ');
    const std::shared_ptr<const Bundle> bundle =
        std::move(*Bundle::FromBytes(*Bundle::Write({{"a", Bytes(index.begin(), index.end())},
                                                     {"greedy", Bytes(greedy.begin(), greedy.end())},
                                                     {"bloated", Bytes(bloated.begin(), bloated.end())}})));
    // A doubled brace is how fmt writes a single one. The result is a clip with one track, which
    // moves x of the target through keys that are pairs of time and value.
    const auto clip = [](std::string_view target, std::string_view keys) {
        return fmt::format(R"({{"clips":{{"Idle":[{{"target":"{}","property":"x","keys":{}}}]}}}})", target,
                           keys);
    };
    // Each scene comes with a piece of its expected error, so being refused for another reason
    // fails too. Among the clips, [[0,0]] ends at time 0 and has no length, while [[1,0],[1,1]]
    // has two keys at time 1. The case of depth nests twenty objects. The case of numbers stays
    // shallow instead, with 600 children of one child each, which is 1200 objects besides the root
    // and the last empty one.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"[]", "malformed"},
        {R"({"children":[7]})", "type_error"},
        {R"({"atlases":["b"]})", "none of its bundles"},
        {R"({"atlases":["a"],"sprite":"cat"})", "no atlas has"},
        {R"({"atlases":["greedy","greedy","greedy","greedy"]})", "too much memory"},
        {R"({"atlases":["bloated"]})", "bloated is too large"},
        {R"({"position":[1e300,0]})", "too large"},
        {R"({"atlases":["a"],"particles":{"sprite":"dot","rate":9000}})", "too many particles"},
        {R"({"atlases":["a"],"particles":{"sprite":"dot","rate":1,"colors":["red"]}})", "colour"},
        {clip("ghost", "[[0,0],[1,1]]"), "missing object"},
        {clip("room", "[[0,0]]"), "no length"},
        {clip("room", "[[1,0],[1,1]]"), "do not rise"},
        {Repeated(R"({"name":"a","children":[)", 20) + Repeated("]}", 20), "too deep"},
        {R"({"children":[)" + Repeated(R"({"name":"a","children":[{"name":"b"}]},)", 600) + "{}]}",
         "too many objects"},
    };
    Node& parent = Driver::Canvas().AddChild("Stage");
    for (const auto& [text, reason] : cases) {
        // Each text is well-formed JSON, so the refusal comes from building the tree and not from
        // the parser.
        const Result<Node*> built = BuildRoomTree({"room", *ParseJson(text), {bundle}}, parent);
        ASSERT_FALSE(built) << reason;
        EXPECT_THAT(built.Error(), HasSubstr(reason));
    }
    // The children are looked at after a frame has run, so a node that takes until then to go
    // counts as gone.
    driver.Frames();
    EXPECT_TRUE(parent.Children().empty());
}

TEST(RoomData, APageUnlikeTheSizeThatItsAtlasSaysIsNotDecoded) {
    // A smaller page would have its sprites cut from the wrong places.
    const Bytes png = Picture{{16, 8}, Bytes(16 * 8 * Picture::kChannels, 255)}.EncodePng();
    // The picture is 16 by 8. The wrong sizes are too narrow, too low, too wide and too high in
    // turn, each with the other side right, so a check of one side or in one direction would let
    // some of them through.
    for (const auto& [declared, isRead] : {std::pair{"[16,8]", true},
                                           {"[8,8]", false},
                                           {"[16,4]", false},
                                           {"[32,8]", false},
                                           {"[16,9]", false}}) {
        const auto atlas =
            Atlas::Parse(fmt::format(R"({{"pages":[{{"file":"p","size":{}}}],"sprites":{{}}}})", declared),
                         [&](const std::string&) -> Result<Bytes> { return png; });
        // Parsing accepts even a wrong size, since the picture is not compared with it until the
        // page is loaded.
        ASSERT_TRUE(atlas) << atlas.Error();
        const Result<Picture> page = atlas->Pages().at(0)->Load();
        EXPECT_EQ(static_cast<bool>(page), isRead) << declared;
        if (!isRead) {
            EXPECT_THAT(page.Error(), HasSubstr("unlike the"));
        }
    }
}

TEST(RoomData, EachEntryOfABundleIsHeldToWhatTheGameNeedsOfItBeforeItIsRead) {
    Driver driver;
    // One byte over the bound is the smallest length to refuse. Spaces are neither a scene, a
    // table nor a PNG, so an error about the size shows that the length was looked at before the
    // content.
    const auto oversized = [](std::size_t limit) { return Bytes(limit + 1, ' '); };
    const std::string page =
        R"({"pages":[{"file":"p","size":[8,8]}],"sprites":{"dot":{"page":0,"rect":[0,0,8,8],"size":[8,8]}}})";
    const std::vector<BundleEntry> entries{
        {"room.prefab", oversized(RoomFormat::kMaxSceneBytes)},
        {"room_lock.txt", oversized(RoomFormat::kMaxLockFileBytes)},
        {"RoomThemeData.txt", oversized(RoomFormat::kMaxTableBytes)},
        {"room.png", oversized(RoomFormat::kMaxPngBytes)},
        {"a", Bytes(page.begin(), page.end())},
        {"p", oversized(RoomFormat::kMaxPngBytes)},
        {"full", Bytes(RoomFormat::kMaxLockFileBytes, ' ')},
        {"map.png", Picture{{800, 520}, Bytes(800 * 520 * Picture::kChannels, 255)}.EncodePng()},
        {"wide.png", Picture{{1025, 1024}, Bytes(1025 * 1024 * Picture::kChannels, 255)}.EncodePng()},
    };
    const BundleChain chain{std::move(*Bundle::FromBytes(*Bundle::Write(entries)))};
    for (const std::string name : {"room.prefab", "room_lock.txt", "RoomThemeData.txt", "room.png"}) {
        const Result<BundleAsset> asset = LoadBundleAsset(chain, name, name);
        ASSERT_FALSE(asset) << name;
        EXPECT_THAT(asset.Error(), HasSubstr(name + " is too large"));
    }
    // The entry is stored as full and asked for as full_lock.txt, and it is the latter that makes
    // it a lock file. It holds nothing but spaces, so loading the asset does not judge its
    // content.
    EXPECT_TRUE(LoadBundleAsset(chain, "full", "full_lock.txt")) << "a lock file at its bound is read";
    // A picture by itself is one of the map's, held to what a cell shows by its header before it is decoded.
    EXPECT_TRUE(LoadBundleAsset(chain, "map.png", "map.png"));
    // This is 1025 x 1024 = 1,049,600 pixels, one column more than a square of 1024. A picture of
    // one colour packs into few bytes, so it is refused for its dimensions and not for its length.
    const Result<BundleAsset> wide = LoadBundleAsset(chain, "wide.png", "wide.png");
    ASSERT_FALSE(wide);
    EXPECT_THAT(wide.Error(), HasSubstr("more than the map can show"));

    // A room's page is read when it is first drawn, and held to the same bound then.
    Node& parent = Driver::Canvas().AddChild("Stage");
    const Result<Node*> room =
        BuildRoomTree({"room", *ParseJson(R"({"atlases":["a"],"sprite":"dot"})"), chain}, parent);
    // The room is built although its page p is over the bound, since building needs the index in a
    // and not the pixels. A built room is therefore no proof that its pictures can be read; that
    // shows when the page is loaded.
    ASSERT_TRUE(room) << room.Error();
    const Result<Picture> pixels = (*room)->Get<SpriteRenderer>()->Source->Page->Load();
    ASSERT_FALSE(pixels);
    EXPECT_THAT(pixels.Error(), HasSubstr("p is too large"));
}

TEST(RoomData, ALockFileSkipsUnknownEntriesAndRefusesBrokenOnes) {
    // The item lists no effects, so 99 points at none. It must be read as 0 and not cost the
    // player the item.
    const std::string item = R"({"type":0,"name":"a","lock_value":2,"x":1,"y":2,"fx_index":99})";
    // Three entries are passed over: one without a type, one of type 7 and one that is a bare
    // number. The last is of type 1 and names effects of the scene, so one item and one such name
    // remain.
    const auto file =
        LockFile::Read(*ParseJson("[" + item + R"(,{"name":"b"},{"type":7},3,{"type":1,"name":["c"]}])"));
    ASSERT_TRUE(file);
    ASSERT_EQ(Count(file->Items), 1);
    EXPECT_EQ(file->Items[0].FxIndex, 0);
    EXPECT_THAT(file->SceneFxNames, testing::ElementsAre("c"));

    // Counts are held to their bounds before what they count is read: entries, and effects in all.
    const std::string names = Repeated(R"("fx",)", RoomFormat::kMaxEffectNames / 2);
    const std::string withEffects =
        R"({"type":0,"name":"a","lock_value":2,"x":1,"y":2,"fx_name_list":[)" + names + R"("fx"]})";
    const std::string effects = R"({"type":1,"name":[)" + names + R"("fx"]})";
    // Unlike an unknown entry, a fault in an entry of a known type refuses the whole file: a
    // missing price or place, a name that is not a list, a negative price or a place too far away.
    // So do 33 items, and one entry over the bound although all but the last are empty. The last
    // two cases add up the effects of an item and the scene, and of two entries of the scene.
    for (const std::string& broken : std::vector<std::string>{
             "{}", R"([{"type":0,"name":"a"}])", R"([{"type":1,"name":"c"}])",
             R"([{"type":0,"name":"a","lock_value":-1,"x":0,"y":0}])",
             R"([{"type":0,"name":"a","lock_value":1,"x":1e300,"y":0}])",
             "[" + Repeated(item + ",", 32) + item + "]",
             "[" + Repeated("{},", RoomFormat::kMaxLockEntries) + item + "]",
             "[" + withEffects + "," + effects + "]", "[" + effects + "," + effects + "]"}) {
        EXPECT_FALSE(LockFile::Read(*ParseJson(broken))) << broken.substr(0, 80);
    }
    // The long list passes beside a single further name, so the refusals above come from the total
    // and not from the list itself.
    EXPECT_TRUE(LockFile::Read(*ParseJson("[" + withEffects + R"(,{"type":1,"name":["c"]}])")));

    // The stored form is held to its length before it is deciphered.
    const std::string sound = DataTool::Encrypt("[" + item + "]");
    EXPECT_TRUE(LockFile::Parse(sound));
    // The padding alone is as long as the bound, so with the sound text before it the whole is too
    // long. That text was parsed by itself just before, which leaves the length as the one
    // difference.
    const Result<LockFile> lengthy = LockFile::Parse(sound + std::string(RoomFormat::kMaxLockFileBytes, ' '));
    ASSERT_FALSE(lengthy);
    EXPECT_THAT(lengthy.Error(), HasSubstr("more than"));

    // A dear item is read, and simply stays out of reach.
    for (const auto& [price, read] : {std::pair{1000.0, 1000}, {4294967297.0, LockFile::kMaxPrice}}) {
        const auto dear = LockFile::Read(
            Json::array({{{"type", 0}, {"name", "a"}, {"lock_value", price}, {"x", 0}, {"y", 0}}}));
        ASSERT_TRUE(dear) << price;
        EXPECT_EQ(dear->Items.at(0).LockValue, read);
    }
}

TEST(RoomData, TheTableOfRoomsKeepsTheRoomsThatTheGameTakesAndRoomsOfOneNameShareTheirLockFile) {
    Driver driver;
    // Odd rooms are called den and even ones loft, so rooms 1 and 3 share a name. The last
    // argument adds one more row whose ID may be out of range or already taken.
    const auto table = [](int rows, int firstID = 1, std::string more = "") {
        std::vector<Cells> cells{{"ID", "ThemeResourceName"}};
        for (int id = firstID; id < firstID + rows; ++id)
            cells.push_back({std::to_string(id), id % 2 ? "den" : "loft"});
        if (!more.empty()) cells.push_back({std::move(more), "attic"});
        return StoredTable(cells);
    };
    // The flag is returned as soon as InitRoomData is done, so this relies on the callback being
    // made within the call. It starts as false, so no answer counts as unreadable.
    const auto read = [](const std::string& stored) {
        bool readable = false;
        DataManager::InitRoomData(stored, [&](bool answer) { readable = answer; });
        return readable;
    };
    // A newer table keeps the rooms that this game takes, and one line says what it left out.
    const int most = RoomFormat::kMaxRooms;
    // Each line gives a table, the rooms kept and the rows left out. IDs below 1 or above the
    // bound are left out, and so is a second row for room 2. The last line has 5000 rows, of which
    // 100 are kept and 4900 left out, all told in one problem.
    for (const auto& [stored, rooms, leftOut] : {std::tuple{table(most), most, 0},
                                                 {table(most + 1), most, 1},
                                                 {table(3, 1, "101"), 3, 1},
                                                 {table(1, 0), 0, 1},
                                                 {table(1, -5), 0, 1},
                                                 {table(3, 1, "2"), 3, 1},
                                                 {table(5000, 1), most, 4900}}) {
        driver.Log().Clear();
        EXPECT_TRUE(read(stored));
        EXPECT_EQ(DataManager::GetRoomThemeDataCount(), rooms);
        // Room 1 is in each table that keeps anything. The tables that start at 0 and -5 keep
        // nothing, and still count as readable.
        EXPECT_EQ(DataManager::GetRoomThemeDataById(1) != nullptr, rooms > 0);
        const std::vector<std::string>& problems = driver.Log().Problems();
        EXPECT_EQ(Count(problems), leftOut > 0 ? 1 : 0) << testing::PrintToString(problems);
        if (leftOut > 0) {
            EXPECT_THAT(problems.at(0), HasSubstr(fmt::format("leaves out {} of", leftOut)));
        }
    }
    // A row is held to its cells before it is made.
    const std::string wide =
        DataTool::Encrypt("*,ID,ThemeResourceName\n*,1,den" + std::string(RoomFormat::kMaxTableCells, ','));
    driver.Log().Clear();
    EXPECT_FALSE(read(wide));
    // The table before this one filled every place, so 0 shows that an unreadable table clears the
    // rooms and does not leave the old ones standing.
    EXPECT_EQ(DataManager::GetRoomThemeDataCount(), 0);
    EXPECT_EQ(Count(driver.Log().Problems()), 1) << testing::PrintToString(driver.Log().Problems());

    // The table comes before the lock files, because it gives the names by which rooms share them.
    // Here 1 and 3 are den, 2 is loft and 4 does not exist.
    ASSERT_TRUE(read(table(3)));
    DataManager::LoadRoomThemeLockData(1, *LockFile::Read(*ParseJson("[]")));
    DataManager::LoadRoomThemeLockData(4, *LockFile::Read(*ParseJson("[]")));
    const LockFile* den = DataManager::GetRoomThemeLockDataById(1);
    ASSERT_TRUE(den);
    // Pointers are compared, so room 3 must have the very same lock file and not an equal copy.
    EXPECT_EQ(DataManager::GetRoomThemeLockDataById(3), den);
    EXPECT_FALSE(DataManager::GetRoomThemeLockDataById(2));
    EXPECT_FALSE(DataManager::GetRoomThemeLockDataById(4)) << "a room that the table lacks keeps none";

    // The rooms' texts: a hundred for each room that there may be.
    const auto texts = [](int rows, int firstID) {
        std::vector<Cells> cells{{"ID", "en"}};
        for (int id = firstID; id < firstID + rows; ++id) cells.push_back({std::to_string(id), "words"});
        return StoredTable(cells);
    };
    // Those of newer content keep the first that this game takes.
    driver.Log().Clear();
    // One row more than the bound, counted from 30000, puts the last ID at 30000 + kMaxRoomTexts.
    // That row alone is left out.
    DataManager::InitLanguageData(texts(RoomFormat::kMaxRoomTexts + 1, 30000));
    EXPECT_TRUE(DataManager::GetLocalizationData(30000));
    EXPECT_TRUE(DataManager::GetLocalizationData(30000 + RoomFormat::kMaxRoomTexts - 1));
    EXPECT_FALSE(DataManager::GetLocalizationData(30000 + RoomFormat::kMaxRoomTexts));
    EXPECT_THAT(driver.Log().Problems(), testing::ElementsAre(HasSubstr("LocalizationArea leaves out 1 of")));
}

TEST(RoomData, OnlyTheShownRoomHasOpenItemsAndTheBadgeCountsThoseThePlayerCanPay) {
    Driver driver;
    std::string entries;
    // The items are numbered 0 to 4 in this order of prices. Each ends in a comma, which the entry
    // of type 1 added after the loop makes valid; that entry is no item and must not be counted as
    // one.
    for (const int price : {5, 2, 3, 6, 4})
        entries += fmt::format(R"({{"type":0,"name":"a","lock_value":{},"x":0,"y":0}},)", price);
    const LockFile locks = *LockFile::Read(*ParseJson("[" + entries + R"({"type":1,"name":["glow"]}])"));
    DataManager::InitRoomData(
        StoredTable({{"ID", "ThemeResourceName"}, {"1", "den"}, {"2", "loft"}, {"3", "attic"}}));
    DataManager::LoadRoomThemeLockData(1, locks);
    DataManager::LoadRoomThemeLockData(2, locks);
    UserData::ShowRoomID.Set(1);
    // Bits 0 and 3 are set, so the items at 5 and 6 are open and those at 2, 3 and 4 are still
    // locked.
    UserData::RoomLock.Set(0b1001);
    UserData::RoomFragment.Set(3);

    const auto progress = [](int roomID) {
        const RoomProgress shown = ZoomSceneManager::GetUnlockProgress(roomID);
        return std::pair{shown.Value, shown.Max};
    };
    EXPECT_EQ(progress(1), std::pair(2, 5));
    // Room 2 has the same five items, but the bits belong to the shown room, so none of them
    // counts as open.
    EXPECT_EQ(progress(2), std::pair(0, 5));
    // Room 3 has no lock file, and its maximum is still 1 and not 0.
    EXPECT_EQ(progress(3), std::pair(0, 1));
    // The items at 2 and 3 are within reach, each by itself; that at 4 is not.
    EXPECT_EQ(ZoomSceneManager::TryUnlockCount(), 2);
    // The player has as many fragments as before, but the room now shown has no items to spend
    // them on.
    UserData::ShowRoomID.Set(3);
    EXPECT_EQ(ZoomSceneManager::TryUnlockCount(), 0);
}

}  // namespace
}  // namespace quintrel
