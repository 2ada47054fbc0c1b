// An orthographic camera: it draws one subtree of the scene, centred on the camera's own position.
#pragma once

#include "Engine/Graphics/Visual.h"

namespace quintrel {

class Camera : public Component {
public:
    enum class ClearMode {
        SolidColor,  ///< Covers what earlier cameras drew with `Background`.
        Nothing,     ///< Draws over what earlier cameras drew.
    };

    /// A node as the camera sees it.
    struct Sight {
        Node* Object;
        Surroundings Around;
    };

    Node* Subject = nullptr;
    /// Half the screen's height, in world units.
    float OrthographicSize = 1;
    /// Cameras draw in rising depth. The interface's camera has depth 0 and is the main one.
    int Depth = 0;
    ClearMode Clear = ClearMode::SolidColor;
    Color Background = kBlack;

    /// The active camera of depth 0, if there is one.
    static Camera* Main();
    /// The active cameras in drawing order.
    static std::vector<Camera*> All();

    /// Screen points are window pixels from the lower left.
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().value_or(Affine{}) * point; }
    std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) const {
        return node.WorldToLocal(ScreenToWorld(point));
    }

    /// The subject's active nodes that carry components, back to front, transparent ones included.
    std::vector<Sight> See() const;
    void Render(DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Affine View() const;
};

}  // namespace quintrel
