// The effects layer: what the effects manager's pools hold.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

void BuildEffects(Node& canvas);

}  // namespace quintrel
