// The base of what is drawn inside an interface rectangle: images and text.
#pragma once

#include "Engine/Graphics/Visual.h"

namespace quintrel {

class Graphic : public Tinted {
public:
    /// Stops the pointer from reaching what lies behind. Controls catch it without this.
    bool RaycastTarget = false;

    /// The size it would like, for layout.
    virtual Vec2 PreferredSize() = 0;
};

}  // namespace quintrel
