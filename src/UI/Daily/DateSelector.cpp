/*
 * Shows a day as open, won or still to come, and plays the steps that mark a new win. InitDate
 * binds a pooled cell to a day, and SelectTime must have set the selection before PlayShowSelect
 * can fade the ring in. After a win, the mark's tween leads back through the panel to the ring of
 * the selected day.
 */
#include "UI/Daily/DateSelector.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Clock.h"
#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"
#include "UI/Daily/DailyRecord.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UIManager.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {
namespace {

constexpr float kNumberY = -5;
constexpr float kFutureAlpha = 0.35f;
constexpr float kRingFadeTime = 0.3f;
constexpr float kMarkDelay = 0.8f;
constexpr float kMarkPopTime = 0.5f;
constexpr float kRingDelay = 0.3f;

}  // namespace

void DateSelector::OnStart() {
    CurButton->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        Call(OnSelectDate, CurDate);
    });
}

void DateSelector::InitDate(DateTime date, Vec2 pos, std::function<void(DateTime)> callback) {
    OnSelectDate = std::move(callback);
    CurDate = date;
    GetNode().At(pos);
    UpdateDate();
    ClearFx();
}

void DateSelector::UpdateDate() {
    // A cell's date is midnight, so today is already open.
    CurButton->Interactable = CurDate <= App().GetClock().Now();
    DayGroup->Alpha = CurButton->Interactable ? 1 : kFutureAlpha;
    const bool won = DailyRecord::IsWon(CurDate);
    LabelText->Text = won ? "" : std::to_string(CurDate.Day());
    GameTool::SetGroupState(CompleteGroup, won);
    TextTran->At({GetTextOffset(CurDate.Day()), kNumberY});
}

float DateSelector::GetTextOffset(int day) {
    // 14 moves by -3 and 21 by 2, while 11 stays at 0.
    if (day == 10 || (day >= 12 && day <= 19)) return -3;
    return day == 21 || day == 31 ? 2 : 0;
}

void DateSelector::SelectTime(DateTime date, bool playAnima) {
    mSelect = GameTool::IsSameDay(date, CurDate);
    GameTool::SetGroupState(SelectGroup, mSelect);
    // Overrides the alpha just set, to leave the ring something to fade in from.
    if (playAnima) SelectGroup->Alpha = 0;
}

void DateSelector::PlayShowSelect(Action callback) const {
    if (!mSelect) return;
    KillTweens(*SelectGroup);
    TweenFade(*SelectGroup, 1, kRingFadeTime).OnComplete(std::move(callback));
}

void DateSelector::StartFinishAnima(DateTime time) {
    if (!GameTool::IsSameDay(time, CurDate)) return;
    KillTweens(*CompleteTran);
    CompleteTran->SetScale(0);
    // The mark pops in from 0.8 to 1.3 seconds, the burst starts at 1.3 and the ring at 1.6.
    TweenScale(*CompleteTran, 1, kMarkPopTime).Delay(kMarkDelay).Ease(AppearCurve).OnComplete([this] {
        // Goes through the panel because the ring may belong to another day: the selection has
        // moved on from the one just won.
        GameTool::StartDelayShow(*this, kRingDelay, [] { Screens().DailyChallengePanel->PlayShowSelect(); });
    });
    GameTool::StartDelayShow(*this, kMarkDelay + kMarkPopTime, [this] { ShowAndPlay(HuangQuanFx); });
}

void DateSelector::ClearFx() const {
    StopAndHide(HuangQuanFx);
}

}  // namespace quintrel
