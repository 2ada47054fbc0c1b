// The commands that pack SVG. The output is the JSON description; its pages are written beside it.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

Status PackAtlas(PackJob& job);
Status PackPicture(PackJob& job);

}  // namespace quintrel
