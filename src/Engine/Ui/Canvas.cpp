/*
 * Fits the root of an interface to the window, and decides whether a node's controls may respond.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Camera.h"

namespace quintrel {

Node& RootCanvas::AddTo(Node& scene) {
    auto& camera = scene.AddChild("MainCamera").Add<Camera>();
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<RootCanvas>().FitToScreen();
    camera.Subject = &canvas;
    return canvas;
}

Vec2 RootCanvas::SizeFor(Vec2 screen) {
    // Compares the two aspect ratios without dividing. A 1080 x 2400 screen is narrow and gives
    // 1080 x 2400 units; 1920 x 1080 is not, and gives about 3413 x 1920.
    const bool narrow = screen.x * kReferenceSize.y < screen.y * kReferenceSize.x;
    return narrow ? Vec2{kReferenceSize.x, kReferenceSize.x * screen.y / screen.x}
                  : Vec2{kReferenceSize.y * screen.x / screen.y, kReferenceSize.y};
}

float RootCanvas::PixelsPerUnit() {
    const Vec2 fit = Vec2(App().ScreenSize()) / kReferenceSize;
    return std::min(fit.x, fit.y);
}

void RootCanvas::FitToScreen() {
    constexpr float kWorldHeight = 2;
    const Vec2 size = SizeFor(App().ScreenSize());
    GetNode().SetScale(kWorldHeight / size.y).SetSizeDelta(size);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto* group = at->Get<CanvasGroup>();
        // A disabled group is passed over, and an interactable one cannot override a group above
        // it that is off.
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

}  // namespace quintrel
