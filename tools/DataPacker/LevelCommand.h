// Packs the level sets, each a text file named after its set. The output is the level map; the level
// files go beside it.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

Status PackLevels(PackJob& job);

}
