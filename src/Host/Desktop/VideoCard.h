// What a desktop shows for a rewarded video: a card that counts down three seconds. As under a phone's
// video, the game loses focus and its time stands still.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

class Label;
class Slider;

class VideoCard final : public Component {
public:
    static constexpr float kDuration = 3;

    /// `onEnd` hears once whether the card ran to its end, or was closed before.
    static void Show(std::function<void(bool watched)> onEnd);

private:
    void Build();
    // Routines and tweens stand still with the game, so the card moves by this step alone.
    void OnUpdate() override;
    void End(bool watched);

    std::function<void(bool)> mOnEnd;
    Label* mCount = nullptr;
    Slider* mBar = nullptr;
    Node* mHalo = nullptr;
    float mElapsed = 0;
};

}  // namespace quintrel
