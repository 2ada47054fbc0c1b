/*
 * Scrolls to a row either at once or over several frames, and both ways go through StepTowards.
 * ScrollToCellWithinTime turns the lines between two rows into a duration, and Travel spends it
 * frame by frame. The distance left is measured anew at each step, so the travel still ends at the
 * row when the first estimate of the path was off.
 */
#include "RecycledList/RecycledScrollList.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace quintrel {
namespace {

constexpr float kBaseTravelTime = 0.2f, kTimePerLine = 0.05f, kMaxTravelTime = 2.5f;
/// Units a second, for whatever way is left when the time is up.
constexpr float kCatchUpSpeed = 10'000;
/// A step that falls this much short has met the end of the list.
constexpr float kBlockedDistance = 0.5f;

}  // namespace

void RecycledScrollList::SetPool(CellPool& pool) {
    mPool = &pool;
    Templates = &pool;
    Data = &pool;
}

void RecycledScrollList::Reload(int startIndex) {
    TotalCount = mPool->Bank->GetListLength();
    RefillCells(startIndex);
}

// With 120 to go and a length of 50 it moves 50 and answers false; with 20 to go it moves 20,
// stops the list and answers true.
bool RecycledScrollList::StepTowards(int index, float offset, ScrollMode mode, float length) {
    const float distance = DistanceTo(index, mode) + offset;
    const float step = std::clamp(distance, -length, length);
    const bool blocked = std::abs(MoveContent({0, step}).y - step) > kBlockedDistance;
    if (!blocked && std::abs(distance) > length) return false;
    StopMovement();
    return true;
}

void RecycledScrollList::ScrollToCellImmidiate(int index, float offset, ScrollMode mode) {
    // With no limit on the length, the whole way is a single step.
    StepTowards(index, offset, mode, std::numeric_limits<float>::max());
}

void RecycledScrollList::ScrollToCellWithinTime(int preIndex, int index, float time, float offset,
                                                ScrollMode mode, Action callback) {
    if (index < 0 || index >= TotalCount) return LogError("invalid index {}", index);
    if (time <= 0) return LogError("invalid time {}", time);
    if (mode == ScrollMode::JustAppear) return LogError("scroll mode {} not supported yet.", "JustAppear");

    // The checks come first, so a rejected call leaves a running scroll alone.
    StopAllRoutines();
    const auto lines = static_cast<float>(std::abs(preIndex / Columns - index / Columns));
    const float distance = CellBounds(index).Centre().y - CellBounds(preIndex).Centre().y;
    // Two lines take 0.3 s, and from 46 lines on the cap holds. Within one line the duration is 0,
    // which sends Travel straight to its catch-up speed without dividing by it.
    const float duration = lines > 0 ? std::min(kBaseTravelTime + kTimePerLine * lines, kMaxTravelTime) : 0;
    StartRoutine(Travel(std::abs(distance + offset), duration, index, offset, mode, std::move(callback)));
}

Routine RecycledScrollList::Travel(float path, float duration, int index, float offset, ScrollMode mode,
                                   Action callback) {
    bool arrived = false;
    for (float elapsed = 0; !arrived; elapsed += App().DeltaTime()) {
        co_await NextFrame();
        const float seconds = App().DeltaTime();
        const float length = elapsed < duration ? path * std::min(seconds, duration - elapsed) / duration
                                                : kCatchUpSpeed * seconds;
        // The clock runs on during a drag, so what the drag held up is covered at catch-up speed.
        arrived = !IsDragging() && StepTowards(index, offset, mode, length);
    }
    Call(callback);
}

}  // namespace quintrel
