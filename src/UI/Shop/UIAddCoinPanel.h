// The coin offer: coins for a video, at most once every few minutes.
#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "UI/Base/DialogView.h"

namespace quintrel {

/// Its close callback runs only after a watched video, so that the opener can fly the coins in.
class UIAddCoinPanel : public DialogView {
public:
    Button* CloseBtn = nullptr;
    Button* CoinBtn = nullptr;
    /// The reward, or the time until it is offered again.
    Label* CoinLabel = nullptr;
    bool ShowCoolDown = false;

    void ShowUI() override;
    void VideoFinish(bool IsFinish);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Refresh();
    void OnClickCoin();
};

}  // namespace quintrel
