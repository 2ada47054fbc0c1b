/*
 * Brings a test straight to the screens after a win by setting the game's state instead of
 * playing. The level helpers build on each other: WinDayOfMonth opens a daily level through
 * Player's OpenLevel and ends it through WinAtOnce. They return without waiting for the panel they
 * open.
 */
#include "Support/PlayerRewards.h"

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

Save SaveAtLevel(int stage, int coinCollectInfo) {
    return {{"Stage", stage},
            {"CoinCollectInfo", coinCollectInfo},
            {"ShowChampionshipStart", 1},
            {"ChallengeTutorialFinish", 1}};
}

Player& WinAtOnce(Player& player, UIFinishPanel* panel) {
    GameManager::OnGameFinish().Raise(false);
    (panel ? panel : Screens().FinishPanel)->ShowUI(false, false);
    return player;
}

Player& WinDayOfMonth(Player& player, int day) {
    BigNum won;
    // For day 3 this marks days 1 and 2, and the win below makes the third.
    for (int before = 1; before < day; ++before) {
        won.SetStateByIndex(GameTool::GetDays(GlobalData::ChallengeStartTime, {2026, 1, before}) - 1, true);
    }
    if (day > 1) UserData::ChallengeRewardState.Set(won);
    return WinAtOnce(player.OpenLevel([day] {
        GameManager::Instance()->CreateDailyGame(DateTime{2026, 1, day});
    }));
}

Player& OpenRoomBox(Player& player) {
    UserData::Coin.Add(GlobalData::ROOM_REWARD[0]);
    // The same amount as was just added to UserData, so that the two stay in step.
    UIDataManager::Instance()->AddCoin(GlobalData::ROOM_REWARD[0]);
    UserData::AddProp.Add(UIRewardPanel::RoomBoxProps());
    Screens().RewardPanel->ShowUI({380, 760}, Text::PraiseSuperb, BoxKind::Room, false);
    return player;
}

}  // namespace quintrel
