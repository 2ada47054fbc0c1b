// What a ball looks like: its layers, the lock's figure, and its effects.
#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Graphics/Sprite.h"

namespace quintrel {

/// How many keys and locks there are pictures for.
inline constexpr int kKeyLockPairs = 5;

/// A numbered sprite of the ball atlas, such as "key_3".
Sprite BallArt(std::string_view family, int number);
void BuildBall(Node& node);

}  // namespace quintrel
