// A bar of the level-end screen: how far it is to a skin that unlocks by level.
#pragma once

#include "Data/SkinData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "UI/Base/CustomText.h"
#include "UI/Fx/VariedFx.h"

namespace quintrel {

class SkinProgressBar : public Component {
public:
    CanvasGroup* Group = nullptr;
    Slider* Bar = nullptr;
    Label* SliderLabel = nullptr;
    CustomText* SliderTitle = nullptr;
    /// A tube or a theme shows as one picture, and a ball skin as a few balls.
    CanvasGroup* SkinGroup = nullptr;
    Image* SliderImage = nullptr;
    CanvasGroup* BallGroup = nullptr;
    std::vector<Image*> BallImageList;
    /// "Appear" to wait on, "AppearNew" and "IconJump".
    Animator* BarAnimator = nullptr;
    /// Follows the fill, and bursts when it is full.
    CustomJinDuTiaoFx* Fx = nullptr;
    ParticleSystem* JinduFx = nullptr;

    /// The skin's picture covers the bar's end, so all but an empty or a full bar fit in before it.
    static float GetSliderValue(float share);

    bool IsShown() const { return GetNode().IsActiveSelf(); }
    /// Shows the way from `base` to `target` as it was before the level just won.
    void InitSlider(const SkinData& target, const SkinData& base);
    void InitUI() const;
    /// Moves on by the level just won.
    Tween MoveSlider(float seconds, const Curve& curve, Action done) const;
    /// Comes into view, and then moves on with its effects.
    Routine PlayAnima(float delay, float seconds, Curve curve, Action done) const;

private:
    float ValueAt(int stage) const;
    void ShowStage(int stage) const;
    void ShowSkin(const SkinData& skin) const;

    int mBaseLevel = 0, mLimitValue = 0;
};

}  // namespace quintrel
