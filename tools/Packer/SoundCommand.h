// The command that synthesises a recipe (see docs/art.md) into a 44100 Hz mono 16-bit WAV file.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

Status PackSound(PackJob& job);

}  // namespace quintrel
