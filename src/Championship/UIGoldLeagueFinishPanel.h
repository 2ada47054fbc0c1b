// The screen after a league level. It opens on the standings before the level; the level's gold flies into
// the player's row, which then climbs past the rows that it has overtaken.
#pragma once

#include "Championship/StandingsView.h"

namespace quintrel {

class UIGoldLeagueFinishPanel : public StandingsView, public RecyclingList::SizeSource {
public:
    /// A row's room. Rooms overlap, which brings them to the rows' pitch.
    static constexpr Vec2 kCellSize{1000, 151};

    Button* ContinueBtn = nullptr;
    CanvasGroup* ContinueBtnGroup = nullptr;
    /// Outside the list: it stands in for the player's row while the list scrolls beneath it.
    NormalGoldLeagueItem* SelfGoldLeagueItem = nullptr;
    Curve GoldBallCollectCurve, RankMoveUpCurve;

    /// Whether the level on the board ends on this screen, before the level-end screen.
    static bool FollowsThisLevel();

    void ShowUI() override;
    Vec2 GetItemsSize(int count) override { return kCellSize * Vec2{1, count}; }

private:
    void OnStart() override;
    void OnUpdate() override { Header->ShowCountdown(true); }

    Routine PlayShowAnima();
    void SlideRowsIn() const;
    /// The floating row takes the place of the player's cell.
    void FloatPlayerRow() const;
    Routine PlayGoldBallCollectAnima();
    Routine PlayRankChangeAnima();
    Routine PlayRankMoveAnima(int target);
    void ShowNewStandings();
    void ShowContinue();
    void OnClickContinueBtn();

    /// Null while it is out of view.
    NormalGoldLeagueItem* Row(int index) const { return ScrollRect->ShownCell<NormalGoldLeagueItem>(index); }

    int mGold = 0;
};

}  // namespace quintrel
