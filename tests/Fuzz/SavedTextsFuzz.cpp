// The texts that the save holds, read back as the game reads them: skin ids, flag vectors in hexadecimal,
// the player's name, lists of milestones in JSON, date-times and numbers. A save can be edited by hand, so
// any text may stand under any of these keys.
#include "Analytics/AFADManager.h"
#include "Analytics/FireBaseManager.h"
#include "Championship/ChampionshipData.h"
#include "Data/UserData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Services/Json.h"
#include "Engine/Services/Store.h"
#include "Fuzz/Fuzz.h"
#include "Tools/Parse.h"

namespace quintrel::fuzz {
namespace {

/// An input is the texts of these keys in turn, each ending with a zero byte. The last text stands for
/// every date-time and number that is saved as text.
constexpr std::array<std::string_view, 7> kTextKeys{
    UserData::UnlockKey.Key,           "ChallengeRewardState", "FirebaseDailyStartLevel",
    "FirebaseDailyCompleteLevel",      "PlayerName",           AFADManager::LevelEcpi.Key,
    AFADManager::LevelInterstitial.Key};
/// A skin that no table has.
constexpr int kProbeSkin = 1002099;
/// Reaches every seven-day milestone of its level.
constexpr int kMilestoneLevel = 10;
constexpr float kHighAdValue = 5;
constexpr int kManyInterstitials = 40;
/// How much of a flag vector is counted through.
constexpr int kCountedFlags = 4096;

void StoreTexts(ByteView input) {
    Store& store = App().GetStore();
    const std::vector<std::string_view> texts = Split(AsText(input), '\0');
    const auto textAt = [&](std::size_t index) { return index < texts.size() ? texts[index] : ""; };
    for (std::size_t key = 0; key < kTextKeys.size(); ++key) store.SetText(kTextKeys[key], textAt(key));
    const std::string_view moment = textAt(kTextKeys.size());
    for (const Saved<DateTime>* time : Saved<DateTime>::All()) store.SetText(time->Key, moment);
    store.SetText(UserData::Version.Key, moment);
}

void ReadSkins() {
    static_cast<void>(UserData::UnlockKeyDic());
    UserData::AddUnlockKey(kProbeSkin);
    Expect(UserData::ContainsSkinKey(kProbeSkin), "a skin that was added is owned");
    UserData::RemoveUnlockKey(kProbeSkin);
    Expect(!UserData::ContainsSkinKey(kProbeSkin), "a skin that was taken away is not");
}

void ReadFlags(const Accessor<BigNum>& flags) {
    const BigNum read = flags();
    static_cast<void>(read.CountState(0, std::min(read.Count, kCountedFlags)));
    flags.Set(read);
    Expect(flags().NumStr == read.NumStr, "flags read back as they were written");
}

void ReadMilestones() {
    AFADManager::FirstOpen.Set(App().GetClock().Now());
    AFADManager::UserAdEcpi.Set(kHighAdValue);
    AFADManager::InterstitialCount.Set(kManyInterstitials);
    AFADManager::CheckLogNew(kMilestoneLevel);
    for (const auto* sent : {&AFADManager::LevelEcpi, &AFADManager::LevelInterstitial}) {
        const Result<Json> keys = ParseJson((*sent)());
        Expect(keys && keys->is_array() && !keys->empty(), "the milestones sent are a list");
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    using namespace std::string_literals;
    Application& app = HeadlessApp();
    const std::string now = fmt::to_string(app.GetClock().ToFileTime(app.GetClock().Now()));
    return {ToBytes("1000001-1001001-1002001\0"
                    "80000000C\0"
                    "ffff\0"
                    "\0"
                    " Zo\xC3\xAB \0"
                    R"(["10_50"])"
                    "\0"
                    "[]\0"s +
                    now),
            ToBytes("1000001--x-1000001\0"
                    "0\0"
                    "G\0"
                    "\0"
                    "\xF0\x9F\0"
                    "{}\0"
                    "[1]\0"
                    "-1"s),
            ToBytes("\0\0\0\0\0\0\0"
                    "0"s)};
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    fuzz::Quiet();
    fuzz::HeadlessApp();
    fuzz::StoreTexts({data, size});

    fuzz::ReadSkins();
    fuzz::ReadFlags(UserData::ChallengeRewardState);
    fuzz::ReadFlags(FireBaseManager::DailyStartLevel);
    fuzz::ReadFlags(FireBaseManager::DailyCompleteLevel);
    const std::string name = ChampionshipData::PlayerName();
    fuzz::Expect(!name.empty() && utf8::Length(name) <= ChampionshipData::kMaxNameLength,
                 "the player has a name that fits");
    for (const Saved<DateTime>* time : Saved<DateTime>::All()) static_cast<void>((*time)());
    static_cast<void>(ChampionshipData::LeagueEndTime());
    static_cast<void>(UserData::Version());
    fuzz::ReadMilestones();
    return 0;
}
