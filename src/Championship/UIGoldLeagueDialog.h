// The standings as they are. For a league that is over it leads to the reward screen, and then shows the new
// league.
#pragma once

#include "Championship/StandingsView.h"

namespace quintrel {

class UIGoldLeagueDialog : public StandingsView {
public:
    Button* CloseBtn = nullptr;

    void ShowUI() override { ShowUI(false); }
    /// `finish`: the league is over, and is to be settled.
    void ShowUI(bool finish);
    /// Shows the league that has just begun.
    void UpdateUI();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Unlike the other screens, it does not even click while it is busy.
    void SetBusy(bool busy) override;
    Routine PlayShowAnima();
    void SlideRowsIn() const;
    void ShowReward();

    bool mShowFinish = false;
    /// The next league has begun under the reward screen, but the list is still that of the last.
    bool mShowingReward = false;
};

}  // namespace quintrel
