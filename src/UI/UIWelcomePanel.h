// The gift for a player who comes back after days away. It is paid as the screen opens, so leaving
// before Claim loses only the animation.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CoinCounter.h"

namespace quintrel {

class UIWelcomePanel : public BaseView {
public:
    /// Each for coins, undo props and extra-tube props.
    std::vector<CanvasGroup*> RewardGroupList, RewardLabelGroupList;
    std::vector<Label*> RewardLabelList;
    CanvasGroup* MaskGroup = nullptr;
    CanvasGroup* TitleGroup = nullptr;
    CanvasGroup* TipGroup = nullptr;
    CanvasGroup* ClaimGroup = nullptr;
    Button* ClaimBtn = nullptr;
    CoinCounter* Coins = nullptr;
    Node* CoinStart = nullptr;
    /// While it appears or collects, Claim does nothing.
    bool PlayAnima = false;

    /// Whether the player has been away long enough.
    static bool IsDue();
    void ShowUI() override;

private:
    void OnCreate() override;
    void InitUI() const;
    void InitAnima();
    Routine Appear();
    void OnClickClaimBtn();
};

}  // namespace quintrel
