/*
 * Runs two flights. A fragment moves within its layer by separate tweens for x, y and scale, while
 * the sparks jump together through world space and are hidden by a delayed call after they land.
 */
#include "Anima/RoomFlightAnima.h"

#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {
namespace {

constexpr float kFragmentFlightTime = 17.0f / 30;
constexpr float kJumpHeight = 0.1f;

Tween TweenWorldJump(Node& node, Vec2 to, float seconds) {
    const auto step = [&node, from = node.WorldPosition(), to](float t) {
        // The added height is 0 at both ends and peaks at kJumpHeight halfway, where 4 * 0.5 * 0.5
        // is 1.
        node.SetWorldPosition(Lerp(from, to, t) + Vec2{0, 4 * kJumpHeight * t * (1 - t)});
    };
    return TweenValue(node, 0, 1, seconds, step);
}

}  // namespace

void RoomFragmentAnima::PlayMoveAnima(Vec2 start, Vec2 end, Action callback, int index) {
    const float delay = static_cast<float>(index) / 12;
    Node& fragment = GetNode();
    // Hidden until its own delay is over: fragment 6 waits half a second.
    GameTool::SetGroupState(CurGroup, false);
    KillTweens(fragment);
    fragment.At(start).SetScale(0.7432f);

    TweenAnchoredY(fragment, end.y, kFragmentFlightTime).Ease(MoveCurveY).Delay(delay);
    TweenScale(fragment, 1, kFragmentFlightTime).Delay(delay);
    // The three tweens share delay and length, so this one can show the fragment and finish for
    // all.
    TweenAnchoredX(fragment, end.x, kFragmentFlightTime)
        .Ease(MoveCurveX)
        .Delay(delay)
        .OnStart([this] { GameTool::SetGroupState(CurGroup, true); })
        .OnComplete([this, callback = std::move(callback)] {
            Call(callback);
            GetNode().SetActive(false);
        });
}

void RoomCollectAnima::PlayAnima(Vec2 start, Vec2 end, Action callback) {
    const float seconds = glm::distance(start, end);
    GetNode().SetWorldPosition(start);
    Tween last;
    for (int i = 0; i < Count(CollectFxList); ++i) {
        Node& spark = CollectFxList[i]->GetNode();
        ShowAndPlay(CollectFxList[i]);
        KillTweens(spark);
        // Has to precede the jump, which takes the spark's current world position as its start.
        spark.At(CollectFxDefaultPosition[i]);
        last = TweenWorldJump(spark, end, seconds);
    }
    // All sparks fly equally long, so the last one's end stands for the whole group.
    last.OnComplete(std::move(callback));

    // Drops the pending hide of an earlier flight, which would cut these sparks short.
    StopAllRoutines();
    GameTool::StartDelayShow(*this, seconds + 0.5f,
                             [this] { std::ranges::for_each(CollectFxList, StopAndHide); });
}

}  // namespace quintrel
