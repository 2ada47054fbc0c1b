#include "GameFlow/WinEarnings.h"

#include "Data/UserData.h"
#include "Engine/Core/Random.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "Tools/GameTool.h"
#include "UI/BoxKind.h"

namespace quintrel {
namespace {

constexpr float kSingleFragmentChance = 0.7f;
constexpr int kMostFragments = 2;

/// The record is one saved number, so that it is written and cleared whole: a digit for the coin box's
/// step, one for the fragments, one for the month's box (0 for none, else its number from 1), and a
/// leading 1 that tells a record from none.
constexpr int kRecorded = 1000;
constexpr int kMonthBoxUnit = 100;
constexpr int kFragmentUnit = 10;
constexpr int kLargestRecord =
    kRecorded + MonthBox::kCount * kMonthBoxUnit + kMostFragments * kFragmentUnit + 1;
static_assert(MonthBox::kCount < 10 && kMostFragments < 10, "each part of the record is one digit");
// The saved number's range is the record's: a leading 1 and three digits. Whatever an edited save holds
// then reads back as a record or as none, and every record that is written is kept whole.
static_assert(UserData::UnpaidWinEarnings.Max.Value == 2 * kRecorded - 1);
static_assert(kLargestRecord <= UserData::UnpaidWinEarnings.Max.Value);

int Digit(int packed, int unit) {
    return packed / unit % 10;
}

}  // namespace

WinEarnings WinEarnings::OfThisWin() {
    const GameManager& game = *GameManager::Instance();
    WinEarnings earned;
    if (game.IsDailyLevel()) {
        const MonthBoxStanding month = MonthBoxStanding::On(game.CurDate);
        if (game.FinishNewDailyLevel && month.IsFull()) earned.MonthBox = month.Box;
        return earned;
    }
    earned.CoinBoxStep = UserData::Stage() >= kFirstBoxStage;
    if (LevelEnd::UsesRoomLayout()) earned.Fragments = DrawFragments();
    return earned;
}

int WinEarnings::DrawFragments() {
    return App().GetRandom().Value() < kSingleFragmentChance ? 1 : kMostFragments;
}

void WinEarnings::Record(const WinEarnings& earned) {
    PayUnpaid();
    const int monthBox = earned.MonthBox ? *earned.MonthBox + 1 : 0;
    UserData::UnpaidWinEarnings.Set(kRecorded + monthBox * kMonthBoxUnit +
                                    std::clamp(earned.Fragments, 0, kMostFragments) * kFragmentUnit +
                                    (earned.CoinBoxStep ? 1 : 0));
}

std::optional<WinEarnings> WinEarnings::Unpaid() {
    const int packed = UserData::UnpaidWinEarnings();
    if (packed < kRecorded) return std::nullopt;
    WinEarnings earned{.CoinBoxStep = Digit(packed, 1) > 0,
                       .Fragments = std::min(Digit(packed, kFragmentUnit), kMostFragments)};
    if (const int monthBox = std::min(Digit(packed, kMonthBoxUnit), MonthBox::kCount); monthBox > 0)
        earned.MonthBox = monthBox - 1;
    return earned;
}

int WinEarnings::PayUnpaid() {
    const std::optional<WinEarnings> due = Unpaid();
    if (!due) return 0;
    Forget();
    UserData::RoomFragment.Add(due->Fragments);
    if (due->MonthBox) {
        UserData::BackProp.Add(GlobalData::PROP_REWARD[*due->MonthBox]);
        UserData::AddProp.Add(GlobalData::PROP_REWARD[*due->MonthBox]);
    }
    if (!due->CoinBoxStep) return 0;
    const int toFill = CoinBoxSize();
    const int progress = UserData::CoinCollectProgress() + 1;
    UserData::CoinCollectProgress.Set(progress >= toFill ? 0 : progress);
    if (progress < toFill) return 0;
    UserData::Coin.Add(GlobalData::COIN_REWARD);
    UserData::CoinCollectCount.Add(1);
    return GlobalData::COIN_REWARD;
}

int WinEarnings::CoinBoxSize() {
    return UserData::CoinCollectCount() == 0 ? GlobalData::COIN_FIRST_COLLECT_COUNT
                                             : GlobalData::COIN_COLLECT_COUNT;
}

void WinEarnings::Forget() {
    UserData::UnpaidWinEarnings.Set(0);
}

MonthBoxStanding MonthBoxStanding::On(DateTime day) {
    MonthBoxStanding standing;
    standing.WonDays = GameTool::GetChallengeCountInMonth(GlobalData::ChallengeStartTime, day,
                                                          UserData::ChallengeRewardState());
    standing.Box = std::clamp((standing.WonDays - 1) / MonthBox::kDaysEach, 0, MonthBox::kCount - 1);
    standing.DaysToFill = MonthBox::DaysFor(standing.Box, DateTime::DaysInMonth(day.Year(), day.Month()));
    return standing;
}

}  // namespace quintrel
