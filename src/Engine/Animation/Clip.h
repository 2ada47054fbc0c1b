// A keyframed animation of some nodes, as animators and skeletons play it.
//
//     Clip().Key(title, Property::Scale, {{0, 0}, {0.3f, 1.1f}, {0.45f, 1}})
//           .Key(title, Property::Alpha, {{0, 0}, {0.2f, 1}})
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Node.h"

namespace quintrel {

enum class Property {
    X,  ///< Of the anchored position.
    Y,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    /// Of the node's canvas group or, when it has none, of its tint.
    Alpha,
    /// On from 0.5 up.
    Active,
};

class Clip {
public:
    /// Adds a track that runs smoothly through the (seconds, value) keys.
    Clip& Key(Node& node, Property property, const std::vector<Vec2>& keys);
    Clip& Track(Node& node, Property property, Curve curve);
    /// Makes the clip last at least this long, for a pause after its last key.
    Clip& Lasting(float seconds);

    float Length() const { return mLength; }
    /// Poses the nodes as they are at that time.
    void Sample(float seconds) const;

private:
    struct Binding {
        Weak<Node> Target;
        Property What;
        Curve Values;
    };

    std::vector<Binding> mTracks;
    float mLength = 0;
};

}  // namespace quintrel
