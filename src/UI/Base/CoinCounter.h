// The coin count at the top of a screen. It follows the displayed count, not the saved one.
#pragma once

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class CoinCounter : public Component {
public:
    /// How long a screen stays after Collect, for the flight and the counting.
    static constexpr float kCollectTime = 2.3f;

    CanvasGroup* CoinGroup = nullptr;
    Label* CoinLabel = nullptr;
    /// Where flying coins land.
    Node* CoinEnd = nullptr;

    /// Shows the displayed count at once, and the counter itself or not.
    void Reset(bool visible) const;
    /// Shows the counter and flies coins to it. When the first lands, the latest `amounts` that were
    /// queued with UIDataManager::AddCoin are counted up.
    void Collect(const Node& from, int coins, int amounts = 1) const;

private:
    void OnCreate() override;
};

}  // namespace quintrel
