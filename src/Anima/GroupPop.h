// The pop with which the parts of a reward screen come into view, one after another.
#pragma once

#include "Engine/Ui/Canvas.h"

namespace quintrel::GroupPop {

/// Transparent and scaled to nothing, ready to pop.
void Hide(CanvasGroup& group);
/// Fades in while it grows a little too large, and then settles.
void Play(CanvasGroup& group, float growTime, float settleTime, Action settled = {});
/// At the usual pace.
inline void Play(CanvasGroup& group, Action settled = {}) {
    Play(group, 7.0f / 30, 0.3f, std::move(settled));
}

}  // namespace quintrel::GroupPop
