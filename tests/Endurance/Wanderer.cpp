/*
 * Plays without a plan by tapping controls drawn from a seeded generator until a level lies open
 * for a move. Along the way, checks can be made on the board and on the purse. The board check
 * compares the level's data, the recorded game and the balls on show. The purse check keeps a
 * ledger from one call to the next and holds the coins gained against the most that the rewards
 * since then could have paid.
 */
#include "Endurance/Wanderer.h"

#include "Analytics/FireBaseManager.h"
#include "Championship/ChampionshipData.h"
#include "Data/GlobalData.h"
#include "Data/UserData.h"
#include "Engine/Ui/Input.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "UI/Base/BaseView.h"

namespace quintrel {
namespace {

/// The most that a watched video pays in coins at each placement. A box pays its coins again for
/// each step of its multiplier past the first.
int MostCoinsForVideoAt(std::string_view placement) {
    constexpr int kLargestExtraSteps = 3;
    // This placement stands for two offers that the event does not tell apart, so the larger
    // payment is the bound.
    if (placement == "Coin")
        return std::max(GlobalData::SKIN_VIDEO_REWARD, kLargestExtraSteps * GlobalData::COIN_REWARD);
    if (placement == "AreaBox") return kLargestExtraSteps * GlobalData::ROOM_REWARD[0];
    // A video at another placement pays no coins, so coins gained along with it count as
    // unexplained.
    return 0;
}

/// The largest prize of a final place in any league.
constexpr int kMostLeagueCoins = 1750;

}  // namespace

int EnduranceSetting(const std::string& name, int fallback) {
    // Only an unset variable gives the fallback. A value that does not begin with a number makes
    // std::stoi throw.
    const char* value = std::getenv(("QUINTREL_ENDURANCE_" + name).c_str());
    return value ? std::stoi(value) : fallback;
}

// An idle board is not enough, since a panel may cover it. The hit test at the centre of the first
// tube tells: if something other than the tube or a node inside it takes the touch, the level is
// not on top.
bool Wanderer::CanPlay() {
    if (!TubeManager::Exists() || !TubeManager::Instance()->IsIdle()) return false;
    const Node& tube = TubeManager::Instance()->TubeList.front()->GetNode();
    const Node* hit = Input::HitTest(CentreOf(tube));
    return hit && hit->IsWithin(tube);
}

void Wanderer::TapSomeButton() {
    std::vector<Node*> buttons = TappableControls();
    // A tap on a tube would be a move in the level, so tubes are left out along with the avoided
    // button.
    std::erase_if(buttons,
                  [this](const Node* control) { return control->Get<Tube>() || control->Name == Avoided; });
    if (buttons.empty()) return;
    const Node& button = *buttons[Chance.Range(0, Count(buttons))];
    // The screen is noted before the tap, because the tap may close it and take the button along.
    if (const auto* view = button.GetInParents<BaseView>()) Visited.insert(view->GetNode().Name);
    Tap(button);
}

void Wanderer::WanderToALevel() {
    constexpr int kMostTries = 4000;
    constexpr float kPause = 0.4f;
    // Each failed try waits at least 0.4 seconds, so giving up takes 1600 seconds of game time or
    // more. The exception carries a description of the screen on which the player was stuck.
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Twice, since a screen may be about to open over a level that has just begun.
        if (CanPlay() && (Wait(kPause), CanPlay())) return;
        TapSomeButton();
        Wait(kPause);
    }
    throw std::runtime_error("Found no way to a level.\n" + DescribeScreen());
}

void Wanderer::ExpectAllBalls() {
    const LevelDataPtr& level = GameManager::Instance()->CurLevelData;
    if (!level) return;
    std::map<int, int> recorded, shown;
    // Slots with a colour of 0 or less hold no ball for this count. The records are compared with
    // the level first and the balls on screen with the records second, so a failure tells which of
    // the two went astray.
    for (const auto& tube : TubeManager::Instance()->CurGameData) {
        for (const BallData& slot : tube) {
            if (slot.Color > 0) ++recorded[slot.Color];
        }
    }
    for (const Tube* tube : TubeManager::Instance()->TubeList) {
        for (const Ball* ball : tube->CurBallList) ++shown[ball->Color];
    }
    EXPECT_EQ(recorded, level->ColorBallCountDic);
    EXPECT_EQ(shown, recorded);
}

// Events holds the length of the log, which serves as the index of the first event that the next
// check has to read.
Wanderer::Ledger Wanderer::TakeLedger() const {
    return {.Coin = UserData::Coin(),
            .CoinBoxes = UserData::CoinCollectCount(),
            .Rooms = UserData::RoomID(),
            .Leagues = ChampionshipData::LeagueCount(),
            .Welcomes = FireBaseManager::FirebaseReturn(),
            .Events = Host().Events().size()};
}

void Wanderer::ExpectNoRewardPaidTwice() {
    const Ledger now = TakeLedger();
    // The exchange stores the new ledger and hands back the old one. On the first call there is
    // none, so now stands in for it: all differences are zero and the check passes.
    const Ledger before = std::exchange(mLedger, now).value_or(now);
    const std::vector<std::string> events = Host().Events();
    // An upper bound, not the exact sum. Two finished leagues, for example, allow 3500 coins
    // whatever the places were.
    int earned = GlobalData::COIN_REWARD * (now.CoinBoxes - before.CoinBoxes) +
                 GlobalData::ROOM_REWARD[0] * (now.Rooms - before.Rooms) +
                 kMostLeagueCoins * (now.Leagues - before.Leagues) +
                 GlobalData::WelcomeCoinReward * (now.Welcomes - before.Welcomes);
    constexpr std::string_view kVideoSuccess = "success/successposition/";
    // The log may be shorter than at the last check. With 10 events remembered and 4 present, the
    // loop starts at 4 and reads none.
    for (std::size_t event = std::min(before.Events, events.size()); event < events.size(); ++event) {
        if (events[event].starts_with(kVideoSuccess))
            earned += MostCoinsForVideoAt(std::string_view(events[event]).substr(kVideoSuccess.size()));
    }
    // At most, not equal: spending lowers the balance, and several rewards are entered at their
    // largest.
    EXPECT_LE(now.Coin - before.Coin, earned) << "coins came from no reward: one was paid twice";
}

}  // namespace quintrel
