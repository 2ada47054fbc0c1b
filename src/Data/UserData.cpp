/*
 * Holds the rules of the saved values that need more than a range: prop videos, the coin box,
 * owned skins, the challenge record, the language and the difficulty. Accessors put these rules in
 * front of private keys. The three difficulty values drive one another: the rise value and the
 * difficulty value both move the level, and each then resets the other or brings it in line. The
 * parsed skin ids and the device's language are kept in the application's state.
 */
#include "Data/UserData.h"

#include "Analytics/FireBaseManager.h"
#include "Data/DataManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Platform/HostCall.h"
#include "Tools/GameTool.h"
#include "Tools/Saturate.h"

namespace quintrel::UserData {

namespace {

constexpr int kCoinBoxUnit = 100;
constexpr int kEasy = 1, kMedium = 2, kHard = 3;
constexpr int kEasyValue = -4, kHardValue = 10;

constexpr Saved<int> kAddVideoCount{"AddVideoCount"};
constexpr Saved<int> kBackVideoCount{"BackVideoCount"};
constexpr Saved<std::string> kChallengeRewardState{"ChallengeRewardState"};
constexpr Saved<int> kDifficultyLevel{"DifficultyLevel", kMedium, ClampMin{kEasy}, ClampMax{kHard}};
constexpr Saved<int> kDifficultyValue{"DifficultyValue", 0, ClampMin{kEasyValue}, ClampMax{kHardValue}};
constexpr Saved<int> kDifficultyRiseValue{"DifficultyRiseValue"};
constexpr std::string_view kLocalizationKey = "Localization";

// A cache of the parsed ids. Text starts as nothing, which differs from every string, so the first
// UnlockKeyDic call always parses.
struct OwnedSkins {
    /// What the ids were read from.
    std::optional<std::string> Text;
    std::vector<int> Ids;
};

struct DeviceLanguage {
    LocalizationType Type = LocalizationResourceData::GetLocalizationTypeFromStr(GetSystemLanguage());
};

// Accessor holds plain function pointers, so these lambdas can capture nothing, and the saved
// value comes in as a template argument. Only the read hides a negative number; Set writes what it
// is given.
template <const Saved<int>& saved>
constexpr Accessor<int> kNeverNegative{[] { return std::max(saved(), 0); },
                                       [](int value) { saved.Set(value); }};

bool CanShowVideo(bool isNormalMode, int watched, int limit) {
    return !isNormalMode || Stage() > GlobalData::MaxVideoLimitLevel || watched < limit;
}

// Keeps the first of each id, in text order: "1000001-x-1000001" gives 1000001 once, with a
// warning for the x.
std::vector<int> ReadSkinIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string_view part : Split(text, '-')) {
        const auto id = ParseNumber<int>(part);
        if (!id) {
            LogWarning("The save data \"UnlockKey\" has been corrupted!");
        } else if (std::ranges::count(ids, *id) == 0) {
            ids.push_back(*id);
        }
    }
    return ids;
}

void SaveOwnedSkins(std::string text, std::vector<int> ids) {
    // The text is stored before the next line moves it away.
    UnlockKey.Set(text);
    App().State<OwnedSkins>() = {std::move(text), std::move(ids)};
}

BigNum ReadChallengeRewardState() {
    const std::string text = kChallengeRewardState();
    if (GameTool::CheckIsHexNumber(text)) return BigNum(text);
    // When the saved text is no hex number, the days since GlobalData::ChallengeStartTime are
    // used, rounded up: 2.25 days give 3.
    const TimeSpan sinceDayZero = App().GetClock().Now() - GlobalData::ChallengeStartTime;
    return BigNum(static_cast<int>(std::ceil(sinceDayZero.TotalDays())));
}

LocalizationType ReadLocalization() {
    const auto ofDevice = static_cast<int>(App().State<DeviceLanguage>().Type);
    // The device's language is only the default of this read and is not written. The stored number
    // is cast unchecked, so callers must allow for one that is no language, as LanguageIndex does.
    return static_cast<LocalizationType>(Saved<int>{kLocalizationKey, ofDevice}());
}

void SetDifficultyLevel(int value) {
    const int level = std::clamp(value, kEasy, kHard);
    if (level == kDifficultyLevel()) return;
    // Goes before the Set, because it compares the new level with the one still stored.
    FireBaseManager::AdjustDifficultyEvent(kDifficultyLevel() < level, level);
    kDifficultyLevel.Set(level);
    DataManager::ClearLevelTable();
}

void SetDifficultyValue(int value) {
    const int old = kDifficultyValue();
    if (value == old) return;
    value = std::clamp(value, kEasyValue, kHardValue);
    kDifficultyValue.Set(value);
    // The middle is reached at 0, or at 1 or -1 when the sign has changed on the way: from -2 to 1
    // counts, from 2 to 1 or from 0 to 1 does not.
    const bool backInTheMiddle = value == 0 || (std::abs(value) == 1 && old != 0 && (old < 0) != (value < 0));
    // Between the ends and away from the middle, only the value is stored; the level and the rise
    // value stay.
    if (value != kEasyValue && value != kHardValue && !backInTheMiddle) return;
    SetDifficultyLevel(backInTheMiddle ? kMedium : value == kEasyValue ? kEasy : kHard);
    kDifficultyRiseValue.Set(0);
}

void SetDifficultyRiseValue(int value) {
    // At stage 50 the bound is 4: a value of 4 raises the level, -2 lowers it, and -1 to 3 are
    // just stored. A step restarts the count at 0.
    const int step = value >= DifficultyRiseValueConst() ? 1 : value < -1 ? -1 : 0;
    kDifficultyRiseValue.Set(step == 0 ? value : 0);
    if (step == 0) return;
    SetDifficultyLevel(kDifficultyLevel() + step);
    // Brings the value in line with the new level: -4 for easy, 0 for medium, 10 for hard.
    kDifficultyValue.Set(GetDifficultyValueByLevel());
}

}  // namespace

const Accessor<int> AddVideoCount = kNeverNegative<kAddVideoCount>;
const Accessor<int> BackVideoCount = kNeverNegative<kBackVideoCount>;

const Accessor<int> CoinCollectCount{
    [] { return CoinCollectInfo() / kCoinBoxUnit; },
    [](int value) { CoinCollectInfo.Add(std::min(value, 1) * kCoinBoxUnit); },
};
const Accessor<int> CoinCollectProgress{
    [] { return CoinCollectInfo() % kCoinBoxUnit; },
    [](int value) { CoinCollectInfo.Add(SaturatingSubtract(value, CoinCollectProgress())); },
};

const Accessor<BigNum> ChallengeRewardState{
    ReadChallengeRewardState,
    [](BigNum state) { kChallengeRewardState.Set(state.ToString()); },
};
const Accessor<LocalizationType> Localization{
    ReadLocalization,
    [](LocalizationType type) { Saved<int>{kLocalizationKey}.Set(static_cast<int>(type)); },
};

const Accessor<int> DifficultyLevel{[] { return kDifficultyLevel(); }, SetDifficultyLevel};
const Accessor<int> DifficultyValue{[] { return kDifficultyValue(); }, SetDifficultyValue};
const Accessor<int> DifficultyRiseValue{[] { return kDifficultyRiseValue(); }, SetDifficultyRiseValue};

bool CanShowAddVideo(bool isNormalMode) {
    return CanShowVideo(isNormalMode, AddVideoCount(), GlobalData::MaxAddVideoLimit);
}

bool CanShowBackVideo(bool isNormalMode) {
    return CanShowVideo(isNormalMode, BackVideoCount(), GlobalData::MaxBackVideoLimit);
}

const std::vector<int>& UnlockKeyDic() {
    auto& owned = App().State<OwnedSkins>();
    // The text is compared on each call, so a direct UnlockKey.Set is noticed too.
    if (const std::string text = UnlockKey(); owned.Text != text) owned = {text, ReadSkinIds(text)};
    return owned.Ids;
}

bool ContainsSkinKey(int key) {
    return std::ranges::count(UnlockKeyDic(), key) > 0;
}

void AddUnlockKey(int key) {
    if (ContainsSkinKey(key)) return;
    // A copy, since the reference is to the cached list, which SaveOwnedSkins replaces.
    std::vector<int> ids = UnlockKeyDic();
    ids.push_back(key);
    SaveOwnedSkins(fmt::format("{}-{}", UnlockKey(), key), ids);
}

void RemoveUnlockKey(int key) {
    std::vector<int> ids = UnlockKeyDic();
    // An id that is not owned writes nothing. Otherwise the text is rebuilt from the ids, which
    // drops repeats and unreadable parts; AddUnlockKey only appends and keeps them.
    if (std::erase(ids, key) > 0) SaveOwnedSkins(fmt::format("{}", fmt::join(ids, "-")), ids);
}

std::string GetSystemLanguage() {
    const std::string language = HostCall::GetLanguage();
    const std::string country = HostCall::GetCountry();
    if (language == "zh" && country == "CN") return "zh-cn";
    // Older Java reports Indonesian by its withdrawn code.
    return language == "in" ? "id" : ToLower(language);
}

int GetDifficultyValueByLevel() {
    const int level = kDifficultyLevel();
    return level == kEasy ? kEasyValue : level == kHard ? kHardValue : 0;
}

int DifficultyRiseValueConst() {
    constexpr int kLastEarlyStage = 100;
    return Stage() <= kLastEarlyStage ? 4 : 3;
}

}  // namespace quintrel::UserData
