/*
 * Pops a canvas group into view; Play starts from whatever state it finds, so Hide has to come
 * first.
 */
#include "Anima/GroupPop.h"

#include "Engine/Animation/Tween.h"

namespace quintrel::GroupPop {

void Hide(CanvasGroup& group) {
    // The fade runs on the group and the scaling on its node, so both are stopped.
    KillTweens(group);
    KillTweens(group.GetNode());
    group.Alpha = 0;
    group.GetNode().SetScale(0);
}

void Play(CanvasGroup& group, float growTime, float settleTime, Action settled) {
    Node& node = group.GetNode();
    TweenFade(group, 1, 1.0f / 6);
    TweenScale(node, 1.1f, growTime).OnComplete([&node, settleTime, settled = std::move(settled)] {
        TweenScale(node, 1, settleTime).Ease(Easing::InOutQuad).OnComplete(settled);
    });
}

}  // namespace quintrel::GroupPop
