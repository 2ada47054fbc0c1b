#include "Support/HostileContent.h"

#include "Engine/Graphics/Picture.h"
#include "Engine/Services/Json.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

/// A side that overflows the product of a page's two sides and its four channels to nothing.
constexpr std::int64_t kLyingSide = std::int64_t{1} << 30;
constexpr int kLargePicture = 4096;

ContentBundle& BundleOf(std::vector<ContentBundle>& bundles, std::string_view shortName) {
    const auto found = std::ranges::find(bundles, shortName, &ContentBundle::ShortName);
    if (found == bundles.end()) throw std::runtime_error(fmt::format("the content has no {}", shortName));
    return *found;
}

Bytes& EntryOf(ContentBundle& bundle, std::string_view name) {
    const auto found = std::ranges::find(bundle.Entries, name, &BundleEntry::Name);
    if (found == bundle.Entries.end())
        throw std::runtime_error(fmt::format("{} has no {}", bundle.ShortName, name));
    return found->Data;
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

const Bytes& LargePng() {
    static const Bytes png = [] {
        const std::size_t bytes = std::size_t{kLargePicture} * kLargePicture * Picture::kChannels;
        return Picture{{kLargePicture, kLargePicture}, Bytes(bytes, 0x80)}.EncodePng();
    }();
    return png;
}

/// A JSON list with `padding` written just before its closing bracket.
std::string Padded(std::string_view list, std::string_view padding) {
    const std::size_t close = list.rfind(']');
    return fmt::format("{}{}{}", list.substr(0, close), padding, list.substr(close));
}

std::string Repeated(std::string_view text, std::size_t count) {
    std::string all;
    all.reserve(text.size() * count);
    while (count-- > 0) all += text;
    return all;
}

/// The room's lock file, changed in its plain form.
void AlterLockFile(std::vector<ContentBundle>& bundles,
                   const std::function<std::string(std::string)>& alter) {
    const std::string name = fmt::format("{}_lock.txt", kHostileRoom);
    Bytes& stored = EntryOf(BundleOf(bundles, name), name);
    const Result<std::string> plain = DataTool::Decrypt(AsText(stored));
    if (!plain) throw std::runtime_error(plain.Error());
    stored = ToBytes(DataTool::Encrypt(alter(*plain)));
}

/// A table of rooms whose rows name the genuine rooms in turn, and then one room more of `extraID`.
void UseRoomTable(std::vector<ContentBundle>& bundles, int rows, int roomsNamed, int extraID = 0) {
    const std::vector<std::string> rooms{"fireside",    "bakery",    "glasshouse",
                                         "observatory", "teagarden", "veranda"};
    std::string csv = "*,ID,ThemeResourceName\n";
    for (int id = 1; id <= rows; ++id) csv += fmt::format("*,{},{}\n", id, rooms[(id - 1) % roomsNamed]);
    if (extraID != 0) csv += fmt::format("*,{},newer\n", extraID);
    EntryOf(BundleOf(bundles, "RoomThemeData.txt"), "RoomThemeData.txt") = ToBytes(DataTool::Encrypt(csv));
}

void LieAboutPageSides(std::vector<ContentBundle>& bundles) {
    ContentBundle& scene = BundleOf(bundles, fmt::format("{}.prefab", kHostileRoom));
    Bytes& index = EntryOf(scene, fmt::format("{}.atlas", kHostileRoom));
    Json atlas = *ParseJson(AsText(index));
    for (Json& page : atlas["pages"]) {
        page["size"] = {kLyingSide, kLyingSide};
        EntryOf(scene, page["file"].get<std::string>()) = LargePng();
    }
    index = ToBytes(atlas.dump());
}

/// The room's atlas with one number of its first sprite changed.
void AlterSprite(std::vector<ContentBundle>& bundles, const char* key, std::size_t at, double number) {
    ContentBundle& scene = BundleOf(bundles, fmt::format("{}.prefab", kHostileRoom));
    Bytes& index = EntryOf(scene, fmt::format("{}.atlas", kHostileRoom));
    Json atlas = *ParseJson(AsText(index));
    Json& sprite = atlas["sprites"].begin().value();
    if (!sprite.contains(key)) sprite[key] = {0, 0, 0, 0};
    sprite[key][at] = number;
    index = ToBytes(atlas.dump());
}

/// Moves the room's first sprite so that it reaches past the right edge of its page.
void PushSpritePastItsPage(std::vector<ContentBundle>& bundles) {
    constexpr int kPast = 8;
    ContentBundle& scene = BundleOf(bundles, fmt::format("{}.prefab", kHostileRoom));
    Bytes& index = EntryOf(scene, fmt::format("{}.atlas", kHostileRoom));
    Json atlas = *ParseJson(AsText(index));
    Json& sprite = atlas["sprites"].begin().value();
    const int pageWidth = atlas["pages"][sprite["page"].get<int>()]["size"][0];
    sprite["rect"][0] = pageWidth - sprite["rect"][2].get<int>() + kPast;
    index = ToBytes(atlas.dump());
}

void PadScene(std::vector<ContentBundle>& bundles) {
    constexpr std::size_t kPadding = std::size_t{60} << 20;
    const std::string name = fmt::format("{}.prefab", kHostileRoom);
    Bytes& scene = EntryOf(BundleOf(bundles, name), name);
    std::string text(AsText(scene));
    text.insert(text.rfind('}'), R"(,"padding":[)" + Repeated("{},", kPadding / 3) + "{}]");
    scene = ToBytes(text);
}

}  // namespace

std::vector<HostileCase> HostileCases() {
    constexpr int kRowsOfOneRoom = 300, kMostRows = 100, kEndlessTable = 100'000, kGenuineRooms = 6;
    constexpr double kHuge = 1e300;
    constexpr std::size_t kPaddedLockFile = 256 << 10, kEffectNames = 2'000'000, kLongName = 220,
                          kLongNames = 200;
    return {
        {"genuine", [](std::vector<ContentBundle>&) {}},
        {"page sides 2^30", LieAboutPageSides},
        {"scene + 60 MiB {}", PadScene},
        {"300 rows, 1 room",
         [](std::vector<ContentBundle>& bundles) {
             UseRoomTable(bundles, kRowsOfOneRoom, 1);
             // Base64 of the enciphered text is a third longer than the plain JSON.
             AlterLockFile(bundles, [](const std::string& plain) {
                 return Padded(plain, Repeated(",{}", (kPaddedLockFile * 3 / 4 - plain.size()) / 3));
             });
         }},
        {"100 rows, 1 room",
         [](std::vector<ContentBundle>& bundles) {
             // As much as a lock file may hold: effects that the scene lacks, with long names.
             UseRoomTable(bundles, kMostRows, 1);
             AlterLockFile(bundles, [](const std::string& plain) {
                 const std::string name = fmt::format(R"("{}",)", std::string(kLongName, 'x'));
                 return Padded(plain, R"(,{"type":1,"name":[)" + Repeated(name, kLongNames) + R"("x"]})");
             });
         }},
        {"100,000 rows",
         [](std::vector<ContentBundle>& bundles) { UseRoomTable(bundles, kEndlessTable, kGenuineRooms); }},
        {"700,000 cells",
         [](std::vector<ContentBundle>& bundles) {
             // A row of texts, each cell empty, as long as the table may be.
             constexpr std::size_t kCells = 700'000;
             Bytes& stored = EntryOf(BundleOf(bundles, "LocalizationArea.txt"), "LocalizationArea.txt");
             const Result<std::string> plain = DataTool::Decrypt(AsText(stored));
             if (!plain) throw std::runtime_error(plain.Error());
             stored = ToBytes(DataTool::Encrypt(*plain + "*,19999" + std::string(kCells, ',') + "\n"));
         }},
        // A newer table, with rooms that this game does not take.
        {"101 rooms",
         [](std::vector<ContentBundle>& bundles) { UseRoomTable(bundles, kMostRows + 1, kGenuineRooms); }},
        {"room id 101",
         [](std::vector<ContentBundle>& bundles) {
             UseRoomTable(bundles, kGenuineRooms, kGenuineRooms, kMostRows + 1);
         }},
        // An atlas that matches its checksum but whose numbers lie outside its pages and bounds.
        {"sprite at x -8", [](std::vector<ContentBundle>& bundles) { AlterSprite(bundles, "rect", 0, -8); }},
        {"sprite past its page", PushSpritePastItsPage},
        {"sprite size 1e300",
         [](std::vector<ContentBundle>& bundles) { AlterSprite(bundles, "size", 0, kHuge); }},
        {"sprite border 1e300",
         [](std::vector<ContentBundle>& bundles) { AlterSprite(bundles, "border", 0, kHuge); }},
        {"map pictures 4096",
         [](std::vector<ContentBundle>& bundles) {
             for (const char* name : {"loading.png", "coming_soon.png"})
                 EntryOf(BundleOf(bundles, name), name) = LargePng();
         }},
        {"2,000,000 fx names",
         [](std::vector<ContentBundle>& bundles) {
             AlterLockFile(bundles, [](const std::string& plain) {
                 return Padded(plain,
                               R"(,{"type":1,"name":[)" + Repeated(R"("a",)", kEffectNames - 1) + R"("a"]})");
             });
         }},
    };
}

void WriteHostileTree(const HostileCase& content, const std::filesystem::path& base) {
    std::vector<ContentBundle> bundles;
    std::set<Path> read;
    for (const auto& source : std::filesystem::directory_iterator(QUINTREL_ROOM_BUNDLES)) {
        Result<std::vector<ContentBundle>> found = ReadBundleFolder(source.path(), read);
        if (!found) throw std::runtime_error(found.Error());
        std::ranges::move(*found, std::back_inserter(bundles));
    }
    content.Alter(bundles);
    if (const Status written = WriteContentTree(base, bundles); !written)
        throw std::runtime_error(written.Error());
}

const HostileCase& HostileCaseNamed(std::string_view name) {
    static const std::vector<HostileCase> cases = HostileCases();
    const auto found = std::ranges::find(cases, name, &HostileCase::Name);
    if (found == cases.end()) throw std::runtime_error(fmt::format("no hostile case is called {}", name));
    return *found;
}

}  // namespace quintrel
