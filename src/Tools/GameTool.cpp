/*
 * Runs callbacks after a delay as routines on a component, and answers small questions about scene
 * nodes, dates, tubes and strings. The StartDelayShow overloads with a delay call back directly
 * when there is nothing to wait for; otherwise a DelayShow routine waits and then calls. Nothing
 * here keeps state between calls. IsSameMonth and GetChallengeCountInMonth rest on the month and
 * day differences computed here.
 */
#include "Tools/GameTool.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel::GameTool {

void StartDelayShow(Component& component, float time, Action callback) {
    // In both cases the callback runs before this returns, so the caller must be ready for it by
    // then.
    if (time <= 0 || !component.GetNode().IsActiveSelf()) return Call(callback);
    component.StartRoutine(DelayShow(time, std::move(callback)));
}

void StartDelayShow(Component& component, int frameCount, Action callback) {
    if (frameCount <= 0) return Call(callback);
    component.StartRoutine(DelayShow(frameCount, std::move(callback)));
}

void StartDelayShow(Component& component, Action callback) {
    component.StartRoutine(DelayShowEndofFrame(std::move(callback)));
}

Routine DelayShow(float time, Action callback) {
    co_await Seconds(time);
    Call(callback);
}

Routine DelayShow(int frameCount, Action callback) {
    // Tested here too, because the routine can be started directly, without StartDelayShow.
    if (frameCount > 0) co_await Frames(frameCount);
    Call(callback);
}

Routine DelayShowEndofFrame(Action callback) {
    co_await EndOfFrame();
    Call(callback);
}

void SetGroupState(CanvasGroup* group, bool isShow) {
    if (!group) return;
    group->Alpha = isShow ? 1 : 0;
    group->BlocksRaycasts = isShow;
    group->Interactable = isShow;
}

Node* GetObjectByName(const Node* object, std::string_view name) {
    if (!object) return nullptr;
    const Node* animation = nullptr;
    for (const auto& child : object->Children()) {
        if (child->Name == name) return child.get();
        if (child->Name == "Animation") animation = child.get();
    }
    // Without an "Animation" child this passes null, which ends the search with null. Children of
    // other nodes are not searched.
    return GetObjectByName(animation, name);
}

void SetActiveRecursive(Node* object, bool state) {
    if (object) object->SetActive(state);
}

bool IsActive(const Node* object) {
    return object && object->IsActiveInHierarchy();
}

int GetDays(DateTime date1, DateTime date2) {
    return std::abs((date1 - date2).Days()) + 1;
}

int GetMonths(DateTime date1, DateTime date2) {
    // The years keep a turn of the year right: December 2023 to January 2024 gives -12 + 12 - 1 =
    // -1, so 1.
    return std::abs((date1.Year() - date2.Year()) * 12 + date1.Month() - date2.Month());
}

bool IsSameDay(DateTime time1, DateTime time2) {
    return time1.Date() == time2.Date();
}

bool IsNewDay(DateTime oldTime, DateTime newTime) {
    // Only the dates count: from 23:59 to 00:01 is a new day after two minutes.
    return newTime.Date() > oldTime.Date();
}

bool IsSameMonth(DateTime time1, DateTime time2) {
    return GetMonths(time1, time2) == 0;
}

int GetWeekInMonth(DateTime time) {
    constexpr int kWeek = 7;
    // The weekday gives the blank cells before day 1, and kWeek - 1 rounds up: 31 days from a
    // Saturday give (6 + 31 + 6) / 7 = 6 rows.
    return (time.DayOfWeek() + DateTime::DaysInMonth(time.Year(), time.Month()) + kWeek - 1) / kWeek;
}

int GetChallengeCountInMonth(DateTime gameStartTime, DateTime date, const BigNum& ChallengeState) {
    // The 1 that GetDays adds is taken off again to get an index from 0. From midnight on 30
    // January to 1 February GetDays gives 3, so February starts at entry 2.
    const int first = GetDays(gameStartTime, {date.Year(), date.Month(), 1}) - 1;
    return ChallengeState.CountState(first, first + DateTime::DaysInMonth(date.Year(), date.Month()));
}

int GetBallCountInTube(const std::vector<int>& tube) {
    return static_cast<int>(std::ranges::count_if(tube, [](int color) { return color > 0; }));
}

int GetBallCountInTube(const std::vector<BallData>& tube) {
    return static_cast<int>(std::ranges::count_if(tube, [](const BallData& slot) { return slot.Color > 0; }));
}

std::string GetReverseString(std::string_view text) {
    return utf8::Reverse(text);
}

bool CheckIsHexNumber(std::string_view text) {
    // A prefix is refused: "0x1F" fails on its x.
    return !text.empty() && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

}  // namespace quintrel::GameTool
