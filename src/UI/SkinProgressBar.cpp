/*
 * Fills a slider on the way from one skin's level to another's and shows the count beside it.
 * InitSlider has to come first: it stores the two levels that ValueAt measures against, and draws
 * the stage before the current one. MoveSlider, alone or inside PlayAnima, then carries the bar to
 * the current stage.
 */
#include "UI/SkinProgressBar.h"

#include "Data/UserData.h"
#include "Tools/GameTool.h"
#include "UI/Shop/SkinChoice.h"

namespace quintrel {

float SkinProgressBar::GetSliderValue(float share) {
    // A half share gives 0.72 * 0.5 + 0.05 = 0.41; only an exact 0 or 1 passes unchanged.
    return share == 0 || share == 1 ? share : 0.72f * share + 0.05f;
}

float SkinProgressBar::ValueAt(int stage) const {
    // The divisor is at least 1, so two equal levels do not divide by zero.
    return GetSliderValue(static_cast<float>(stage - mBaseLevel) /
                          static_cast<float>(std::max(mLimitValue - mBaseLevel, 1)));
}

void SkinProgressBar::ShowStage(int stage) const {
    Bar->SetValue(ValueAt(stage));
    SliderLabel->Text = fmt::format("{}/{}", stage, mLimitValue);
}

void SkinProgressBar::InitSlider(const SkinData& target, const SkinData& base) {
    mBaseLevel = base.LimitValue;
    mLimitValue = target.LimitValue;
    ShowStage(UserData::Stage() - 1);
    SliderTitle->SetText(SliderTitle->Key, {mLimitValue});
    ShowSkin(target);
}

void SkinProgressBar::ShowSkin(const SkinData& skin) const {
    const bool isBall = skin.SkinType() == SkinData::Ball;
    GameTool::SetGroupState(SkinGroup, !isBall);
    GameTool::SetGroupState(BallGroup, isBall);
    if (isBall) return SkinChoice::ShowBalls(skin, BallImageList);
    SkinChoice::ShowPreview(skin, *SliderImage);
}

void SkinProgressBar::InitUI() const {
    KillTweens(*Group);
    KillTweens(*Bar);
    GameTool::SetGroupState(Group, false);
}

Tween SkinProgressBar::MoveSlider(float seconds, const Curve& curve, Action done) const {
    // The label changes only on arrival, when ShowStage also sets the bar to its exact value.
    return TweenSlider(*Bar, ValueAt(UserData::Stage()), seconds).Ease(curve).OnComplete([this, done] {
        ShowStage(UserData::Stage());
        Call(done);
    });
}

Routine SkinProgressBar::PlayAnima(float delay, float seconds, Curve curve, Action done) const {
    BarAnimator->Restart("AppearNew");
    co_await Seconds(0.5f);
    const Action glow = [this] { Fx->Play(Bar->Value()); };
    const Action arrive = [this, done] {
        if (UserData::Stage() >= mLimitValue) {
            ShowAndPlay(JinduFx);
            BarAnimator->Restart("IconJump");
        }
        Call(done);
    };
    glow();
    MoveSlider(seconds, curve, arrive).Delay(delay).OnUpdate(glow);
}

}  // namespace quintrel
