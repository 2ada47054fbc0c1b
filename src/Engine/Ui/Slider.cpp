/*
 * Clamps a value to 0 to 1, moves the fill and handle by their anchors, then tells listeners;
 * setting the same value again does nothing.
 */
#include "Engine/Ui/Slider.h"

#include <cmath>

namespace quintrel {

void Slider::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (value == mValue) return;
    mValue = value;
    Show();
    OnValueChanged.Raise(value);
}

void Slider::Show() {
    if (Fill) {
        Fill->SetAnchors(Anchor::BottomLeft, {mValue, 1})
            .SetOffsets(Vec2{0}, {MinFillWidth * (1 - mValue), 0});
        Fill->SetActive(mValue > 0);
    }
    if (Handle) Handle->SetAnchor({mValue, 0.5f});
}

}  // namespace quintrel
