// What the standings dialog and the result screen share: the header over a list that opens on the player's
// row.
#pragma once

#include "Championship/LeagueHeader.h"
#include "Championship/LeagueView.h"
#include "Championship/NormalGoldLeagueItem.h"
#include "RecycledList/RecycledScrollList.h"

namespace quintrel {

class StandingsView : public LeagueView {
public:
    LeagueHeader* Header = nullptr;
    RecycledScrollList* ScrollRect = nullptr;
    /// Keeps the pointer from the list while the screen is busy.
    CanvasGroup* ScrollGroup = nullptr;
    GoldLeagueBank* ScrollDataBank = nullptr;
    Button* TipBtn = nullptr;
    /// Switched off: with one league left to play, there is no ladder to show.
    Button* ExpandBtn = nullptr;

    std::vector<NormalGoldLeagueItem*> ShowList() const {
        return ScrollRect->ShowList<NormalGoldLeagueItem>();
    }

protected:
    void OnStart() override;
    void SetBusy(bool busy) override;

    /// Shows the bank's rows and the league's header, and makes the screen busy.
    void InitStandings();
    /// The same on a screen that is still to fade in.
    void InitHidden();
    void FadeIn() const;
    void CentreOnPlayer() const;
    void ShinePlayerRow() const;
    /// Until the last of the rows in view has begun to slide in.
    float StaggerTime() const;
};

}  // namespace quintrel
