// Makes the animator beside it change state all but at once, as a button's should.
#pragma once

#include "Engine/Animation/Animator.h"

namespace quintrel {

class ButtonAnima : public Component {
public:
    Animator* ButonAnimator = nullptr;

private:
    static constexpr float kSpeed = 100;

    void OnCreate() override { ButonAnimator = GetNode().Get<Animator>(); }
    void OnStart() override {
        if (ButonAnimator) ButonAnimator->Speed = kSpeed;
    }
};

}  // namespace quintrel
