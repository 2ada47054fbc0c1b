/*
 * Writes the coin count into a label whenever it changes, and sends coins flying to the counter.
 */
#include "UI/Base/CoinCounter.h"

#include "GameFlow/FxManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"

namespace quintrel {

void CoinCounter::OnCreate() {
    UIDataManager::OnCoinValueChange().Add(*this,
                                           [this](int coin) { CoinLabel->Text = std::to_string(coin); });
}

void CoinCounter::Reset(bool visible) const {
    GameTool::SetGroupState(CoinGroup, visible);
    // Written directly, because the subscription reports only changes.
    CoinLabel->Text = std::to_string(UIDataManager::Instance()->Coin());
}

void CoinCounter::Collect(const Node& from, int coins, int amounts) const {
    GameTool::SetGroupState(CoinGroup, true);
    // The callback holds the number alone, not this counter, so it does not need the counter to
    // outlive the flight.
    FxManager::Instance()->PlayCoinAnima(from.WorldPosition(), CoinEnd->WorldPosition(), coins,
                                         [amounts] { UIDataManager::Instance()->UpdateCoin(true, amounts); });
}

}  // namespace quintrel
