// Keeps an element clear of the notch at the top of the device's screen.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Node.h"

namespace quintrel {

class PosChange : public Component {
public:
    enum class Kind { MoveDown, LowerTop, ShrinkBothEnds };

    Kind Type = Kind::MoveDown;
    /// Added to the inset.
    float fixHeight = 0;
    /// What moves; its own object when not set.
    Node* Rect = nullptr;
    Event<> OnItemPosChange;

    /// Does nothing on a screen without an inset.
    void ChangePosition();
    /// The size of the interface for the screen's shape.
    static Vec2 GetUIScreenSize();
    /// A height in screen pixels, in interface units.
    static float ToUnits(int pixels);

private:
    void OnCreate() override;
    void OnStart() override { ChangePosition(); }

    float mOriginTop = 0, mOriginBottom = 0;
    Vec2 mOriginPosition{0};
};

}  // namespace quintrel
