// The league's pictures and names, as its screens look them up.
#pragma once

#include "Engine/Graphics/Sprite.h"

namespace quintrel::LeagueLook {

/// From 0.
Sprite Portrait(int index);
Sprite Trophy(int league);
/// The id of the text that names a league.
int NameKey(int league);

}  // namespace quintrel::LeagueLook
