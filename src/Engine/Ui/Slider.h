// A bar that shows a value from 0 to 1. The game moves it; the player does not.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Node.h"

namespace quintrel {

class Slider : public Component {
public:
    /// Covers that share of its parent from the left, and is switched off at 0.
    Node* Fill = nullptr;
    /// The fill's width just above 0, so that round ends are never squashed.
    float MinFillWidth = 0;
    /// Optional: anchored at the value's place in its parent.
    Node* Handle = nullptr;
    Event<float> OnValueChanged;

    float Value() const { return mValue; }
    void SetValue(float value);

private:
    void OnCreate() override { Show(); }
    void Show();

    float mValue = 0;
};

}  // namespace quintrel
