// An application with no scenes whose clock the test moves.
#pragma once

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Data/DataFixture.h"

namespace quintrel {

class LeagueFixture : public DataFixture {
protected:
    ManualClock& WallClock() const { return static_cast<ManualClock&>(*mSetup.WallClock); }

    /// As a save from the time of the older leagues would hold it.
    void StartStoredLeague(int league, DateTime start) {
        WallClock().Set(start);
        App().GetStore().SetInt("League", league);
        ChampionshipData::LeagueStartTime.Set(start);
        ChampionshipTool::CreateNewChampionshipRobot();
    }
};

}  // namespace quintrel
