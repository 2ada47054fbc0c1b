// The components that govern a whole branch of the interface: its size, its place in the drawing
// order, its opacity and input, and its clipping.
#pragma once

#include "Engine/Graphics/Visual.h"

namespace quintrel {

/// The top of an interface. It fills the window with at least 1080 x 1920 units, growing on the longer
/// axis, and is two world units high, which is what the main camera sees.
class RootCanvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// Adds the main camera and a root canvas that it looks at; answers the canvas.
    static Node& AddTo(Node& scene);
    /// Window pixels to an interface unit.
    static float PixelsPerUnit();
    /// The interface's size on a screen of that many pixels.
    static Vec2 SizeFor(Vec2 screen);

private:
    void OnUpdate() override { FitToScreen(); }
    void OnLayout() override { FitToScreen(); }
    void FitToScreen();
};

/// Lifts its branch out of the tree's drawing order: higher orders are drawn, and tapped, on top.
class Canvas : public Visual {
public:
    explicit Canvas(int sortingOrder = 0) : SortingOrder(sortingOrder) {}

    int SortingOrder;

    void Influence(Surroundings& surroundings) const override { surroundings.SortingOrder = SortingOrder; }
};

class CanvasGroup : public Visual {
public:
    float Alpha = 1;
    /// Off: the controls below ignore the pointer, though they still catch it.
    bool Interactable = true;
    /// Off: the pointer passes through everything below.
    bool BlocksRaycasts = true;

    /// Whether every group at or above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    void Influence(Surroundings& surroundings) const override {
        surroundings.Tint.a *= Clamp01(Alpha);
        surroundings.TakesPointer &= BlocksRaycasts;
    }
};

/// Cuts drawing and taps below it to its node's upright rectangle.
class Mask : public Visual {
public:
    void Influence(Surroundings& surroundings) const override {
        surroundings.Clip =
            surroundings.Clip.Intersection(surroundings.ToScreen.Bounds(GetNode().LocalRect()));
    }
};

}  // namespace quintrel
