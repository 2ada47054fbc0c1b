/*
 * Plans reminders for 16:00 and 20:00 over seven days, when the game loses focus or quits and the
 * push switch is on. SetNotification() picks the order of the two hours, and AddDaily() works out
 * the date, draws a wording and hands both to NotificationMessage().
 */
#include "Platform/NotificationManager.h"

#include "Data/DataManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

namespace quintrel {
namespace {

constexpr int kAfternoonHour = 16;
constexpr int kEveningHour = 20;
constexpr int kLastHourOfToday = 18;
constexpr int kDaysAhead = 7;

struct Wording {
    /// The body's id is one more.
    int TitleId;
    std::string_view Emoji;
};

constexpr int kWordingsPerHour = 5;
// The first five are for the afternoon, the last five for the evening; AddDaily() relies on this
// split.
constexpr std::array<Wording, 2 * kWordingsPerHour> kWordings{{
    // clang-format off
    {510101, "✨"}, {510201, " 🎉"}, {510301, "🎈"}, {510401, " 😇"}, {510501, " 🏆"},
    {520101, "🌙"}, {520201, " ⭐"}, {520301, " 🏆"}, {520401, " 💪"}, {520501, " 🎉"},
    // clang-format on
}};

struct PushState {
    bool On = true;
};

// A missing row gives an empty text, which leaves a title of the emoji alone.
std::string TextOf(int id) {
    const LocalizationData* row = DataManager::GetLocalizationData(id);
    return row ? row->GetText() : std::string();
}

}  // namespace

bool& NotificationManager::IsNotificationOn() {
    return App().State<PushState>().On;
}

bool NotificationManager::isNotificationNextDay() {
    return App().GetClock().Now().Hour() > kLastHourOfToday;
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SetNotification();
}

void NotificationManager::SetNotification() {
    if (!IsNotificationOn()) return;
    const int hour = App().GetClock().Now().Hour();
    // From 16:00 until 20:00 the evening comes first, so that the reminders are added in order of
    // time.
    const bool eveningIsNext = hour >= kAfternoonHour && hour < kEveningHour;
    for (int day = 0; day < kDaysAhead; ++day) {
        AddDaily(eveningIsNext ? kEveningHour : kAfternoonHour, day);
        AddDaily(eveningIsNext ? kAfternoonHour : kEveningHour, day);
    }
}

void NotificationManager::AddDaily(int hour, int day) {
    const DateTime now = App().GetClock().Now();
    // An hour already struck moves on a day: at 17:00, day 0 means 16:00 tomorrow but 20:00 today.
    // At 16:00 sharp the afternoon counts as struck.
    const DateTime date = now.Date().AddHours(hour).AddDays(now.Hour() >= hour ? day + 1 : day);
    const int first = hour == kEveningHour ? kWordingsPerHour : 0;
    const Wording& wording = kWordings[first + App().GetRandom().Range(0, kWordingsPerHour)];
    NotificationMessage(TextOf(wording.TitleId).append(wording.Emoji), TextOf(wording.TitleId + 1), date,
                        false);
}

}  // namespace quintrel
