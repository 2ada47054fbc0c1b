// Components that take part in drawing, by drawing or by changing how everything below them is drawn.
#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Graphics/DrawList.h"

namespace quintrel {

/// What a node inherits from the camera and from the nodes above it.
struct Surroundings {
    Affine ToScreen;
    Color Tint;
    /// In window pixels.
    Rect Clip;
    int SortingOrder = 0;
    bool TakesPointer = true;

    DrawList::Brush Brush(Color tint, Material look) const { return {ToScreen, Tint * tint, Clip, look}; }
};

class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// Changes the surroundings of this node and of all below it.
    virtual void Influence(Surroundings& /*surroundings*/) const {}
    /// Not called while the inherited tint is fully transparent.
    virtual void Draw(DrawList& /*list*/, const Surroundings& /*surroundings*/) {}
};

/// A visual with a colour of its own, which tweens and animation clips can change.
class Tinted : public Visual {
public:
    Color Tint;
    Material Look = Material::Normal;
};

}  // namespace quintrel
