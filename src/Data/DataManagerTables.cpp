// The tables of DataManager.
#include <bitset>

#include "Bundles/RoomFormat.h"
#include "Data/DataManager.h"
#include "Data/DataReader.h"
#include "Data/UserData.h"
#include "Engine/Core/Application.h"

namespace quintrel::DataManager {

namespace {

/// How many skins that are already unlocked lead the level-unlocked list.
constexpr std::ptrdiff_t kSkinsLookedBack = 2;

struct Derived {
    /// By kind.
    std::array<SkinList, 3> SkinLists;
    /// Kept apart from the built-in texts, so that those are tried again while they are missing.
    Table<LocalizationData> DownloadedTexts;
    /// By the name of the room's bundles, which many rows may share.
    Table<LockFile, std::string> RoomLocks;
};

/// A table that could not be read is tried again every time.
template <class Row>
const Table<Row>& BuiltIn(std::string_view fileName) {
    auto& table = App().State<Table<Row>>();
    if (table.Empty()) table = DataReader::LoadTable<Row>(fileName);
    return table;
}

const Table<SkinData>& Skins() {
    return BuiltIn<SkinData>("SkinData");
}

Table<RoomThemeData>& Rooms() {
    return App().State<Table<RoomThemeData>>();
}

const SkinList& ShopList(SkinData::Kind kind) {
    SkinList& list = App().State<Derived>().SkinLists[kind];
    if (list.empty()) list = FindTypeList(Skins(), kind);
    return list;
}

template <class Predicate>
SkinList SkinsByLimit(Predicate wanted) {
    SkinList list;
    for (const SkinData& skin : Skins().Rows()) {
        if (wanted(skin)) list.push_back(&skin);
    }
    std::ranges::stable_sort(list, {}, &SkinData::LimitValue);
    return list;
}

/// The rows of a downloaded table that this game does not take. Each row is held to its cells and weighed as
/// it is read, so that those left out cost nothing, and one line says how many there were.
struct RowsLeftOut {
    int Count = 0;

    /// Answers `keeps`, and counts the row when it is left out.
    bool Note(bool keeps) {
        Count += keeps ? 0 : 1;
        return keeps;
    }

    void Report(std::string_view table, std::string_view why) const {
        if (Count > 0) LogWarning("The table {} leaves out {} of its rows, {}", table, Count, why);
    }
};

}  // namespace

const LevelDifficultyData* GetLevelDifficultyDataByID(int stage) {
    return BuiltIn<LevelDifficultyData>("LevelDifficultyData").Find(stage);
}

const SkinData* GetSkinDataById(int skinId) {
    return Skins().Find(skinId);
}

const SkinList& GetTubeSkinDataList() {
    return ShopList(SkinData::Tube);
}

const SkinList& GetThemeSkinDataList() {
    return ShopList(SkinData::Theme);
}

const SkinList& GetBallSkinDataList() {
    return ShopList(SkinData::Ball);
}

SkinList FindTypeList(const Table<SkinData>& table, int type) {
    SkinList list;
    for (const int unlock : {SkinData::ByLevel, SkinData::ByVideo, SkinData::ByCoins}) {
        for (const SkinData& skin : table.Rows()) {
            if (skin.SkinType() == type && skin.LimitType() == unlock) list.push_back(&skin);
        }
    }
    return list;
}

SkinList GetLevelLockSkinDataList() {
    const SkinList list =
        SkinsByLimit([](const SkinData& skin) { return skin.LimitType() < SkinData::ByCoins; });
    const auto next = std::ranges::lower_bound(list, UserData::Stage(), {}, &SkinData::LimitValue);
    if (next == list.end()) return {};
    return {next - std::min(kSkinsLookedBack, next - list.begin()), list.end()};
}

SkinList GetCoinLockSkinDataList() {
    return SkinsByLimit([](const SkinData& skin) {
        return skin.LimitType() == SkinData::ByCoins && !UserData::ContainsSkinKey(skin.ID);
    });
}

const Table<LocalizationData>& InitLocalizationData() {
    return BuiltIn<LocalizationData>("LocalizationData");
}

const Table<LocalizationResourceData>& InitLocalizationResourceData() {
    return BuiltIn<LocalizationResourceData>("LocalizationResourceData");
}

const LocalizationData* GetLocalizationData(int key) {
    const LocalizationData* row = InitLocalizationData().Find(key);
    return row ? row : App().State<Derived>().DownloadedTexts.Find(key);
}

LocalizationType GetlocalizationID(LocalizationType type) {
    const auto* row = InitLocalizationResourceData().Find(static_cast<int>(type));
    if (row && row->IsValid()) return type;
    LogWarning("localization type config error ! {} {}", NameOf(type), static_cast<int>(type));
    return LocalizationType::en;
}

const LocalizationResourceData* GetLocalizationResourceData(LocalizationType type) {
    const auto id = static_cast<int>(GetlocalizationID(type));
    return InitLocalizationResourceData().Find(id);
}

void InitLanguageData(std::string_view fileObject, const Action& callback) {
    constexpr std::string_view kName = "LocalizationArea";
    // The texts of newer content may hold more rows than this game takes: the first are kept.
    int read = 0;
    RowsLeftOut leftOut;
    const auto fits = [&](const LocalizationData&) {
        return leftOut.Note(read++ < RoomFormat::kMaxRoomTexts);
    };
    const auto table = DataReader::LoadTable(DataReader::LoadBundleImportData<LocalizationData>(
        kName, fileObject, {.Cells = RoomFormat::kMaxTableCells}, fits));
    leftOut.Report(kName, fmt::format("past the first {}", RoomFormat::kMaxRoomTexts));
    for (const LocalizationData& row : table.Rows()) App().State<Derived>().DownloadedTexts.Add(row.ID, row);
    Call(callback);
}

void InitRoomData(std::string_view roomDataObject, const std::function<void(bool)>& callback) {
    constexpr std::string_view kName = "RoomThemeData";
    // A newer table may have more rooms than this game takes: it keeps those that it can. The stored text
    // is held to RoomFormat::kMaxTableBytes before any of it is read.
    std::bitset<RoomFormat::kMaxRooms + 1> found;
    RowsLeftOut leftOut;
    const auto isRoom = [&](const RoomThemeData& row) {
        // Of two rows of one room, the first is kept.
        const bool keeps = row.ID >= 1 && row.ID <= RoomFormat::kMaxRooms && !found.test(row.ID);
        if (keeps) found.set(row.ID);
        return leftOut.Note(keeps);
    };
    auto rows = DataReader::LoadBundleImportData<RoomThemeData>(
        kName, roomDataObject, {.Cells = RoomFormat::kMaxTableCells}, isRoom);
    leftOut.Report(kName, fmt::format("which are not rooms 1 to {} or repeat one", RoomFormat::kMaxRooms));
    const bool readable = rows.has_value();
    Rooms() = DataReader::LoadTable(std::move(rows));
    Call(callback, readable);
}

const RoomThemeData* GetRoomThemeDataById(int Id) {
    return Rooms().Find(Id);
}

int GetRoomThemeDataCount() {
    return Count(Rooms().Rows());
}

void LoadRoomThemeLockData(int themeID, LockFile locks) {
    if (const RoomThemeData* room = GetRoomThemeDataById(themeID))
        App().State<Derived>().RoomLocks.Add(room->ThemeResourceName, std::move(locks));
}

const LockFile* GetRoomThemeLockDataById(int themeID) {
    const RoomThemeData* room = GetRoomThemeDataById(themeID);
    return room ? App().State<Derived>().RoomLocks.Find(room->ThemeResourceName) : nullptr;
}

}  // namespace quintrel::DataManager
