// Small helpers that every part of the game uses.
#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Node.h"
#include "Game/BallData.h"
#include "Tools/BigNum.h"

namespace quintrel {
class CanvasGroup;
}

namespace quintrel::GameTool {

// Delayed callbacks. They die with their component, and a delay that is not positive is none.

/// After `time` seconds; at once when the component's own object is switched off.
void StartDelayShow(Component& component, float time, Action callback);
/// After `frameCount` frames.
void StartDelayShow(Component& component, int frameCount, Action callback);
/// When this frame has been drawn.
void StartDelayShow(Component& component, Action callback);
Routine DelayShow(float time, Action callback);
Routine DelayShow(int frameCount, Action callback);
Routine DelayShowEndofFrame(Action callback);

// Scene objects. A null one is ignored.

/// Visible and taking input, or neither.
void SetGroupState(CanvasGroup* group, bool isShow);
/// A direct child; failing that, one of the last child named "Animation", and so on down.
Node* GetObjectByName(const Node* object, std::string_view name);
void SetActiveRecursive(Node* object, bool state);
bool IsActive(const Node* object);
inline bool IsactiveInHierarchy(const Node* object) {
    return IsActive(object);
}

// Pools of view components, used as stacks.

/// A pooled component, or that of a new object, switched on under `parent`. Null for an empty template.
template <class T>
T* GetObjectFromPool(const Template& recipe, std::vector<T*>& pool, Node& parent) {
    if (!recipe) {
        LogInfo("A pool has no template");
        return nullptr;
    }
    if (pool.empty()) return Instantiate(recipe, parent).SetActive(true).template Get<T>();
    T* item = pool.back();
    pool.pop_back();
    item->GetNode().SetParent(parent);
    item->GetNode().SetActive(true);
    return item;
}

template <class T>
void ReturnObjectToPool(std::type_identity_t<T*> item, std::vector<T*>& pool, Node& parent) {
    if (!item) return LogWarning("Nothing was returned to a pool");
    item->GetNode().SetParent(parent);
    item->GetNode().SetActive(false);
    pool.push_back(item);
}

template <class T>
void ReturnObjectToPool(const std::vector<T*>& items, std::vector<T*>& pool, Node& parent) {
    for (T* item : items) ReturnObjectToPool(item, pool, parent);
}

// Dates

/// The whole days between two moments, plus 1.
int GetDays(DateTime date1, DateTime date2);
/// How many times the month changes between them.
int GetMonths(DateTime date1, DateTime date2);
bool IsSameDay(DateTime time1, DateTime time2);
/// A clock that was turned back starts no new day.
bool IsNewDay(DateTime oldTime, DateTime newTime);
bool IsSameMonth(DateTime time1, DateTime time2);
/// The rows of a Sunday-first calendar for the month that begins on `time`.
int GetWeekInMonth(DateTime time);
/// The set entries for the days of `date`'s month, where entry 0 is the day of `gameStartTime`.
int GetChallengeCountInMonth(DateTime gameStartTime, DateTime date, const BigNum& ChallengeState);

// Counts and texts

int GetBallCountInTube(const std::vector<int>& tube);
int GetBallCountInTube(const std::vector<BallData>& tube);
/// Whole characters, in reverse order.
std::string GetReverseString(std::string_view text);
bool CheckIsHexNumber(std::string_view text);

}  // namespace quintrel::GameTool
