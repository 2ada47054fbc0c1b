// Packs the league's robot, rank and name tables, after checking them against each other. The sources are
// given in that order. The output is the robot table; the other two go beside it.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

Status PackLeague(PackJob& job);

}
