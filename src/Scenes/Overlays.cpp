/*
 * Builds the small things that lie over the screens, each on a layer of its own: finger, banner
 * strip, toast, ad overlay and debug console. Each function creates the nodes, hands them with
 * their curves to the component that will move them, and answers that component, or the node in
 * the case of the console. The finger and the console start switched off.
 */
#include "Scenes/Overlays.h"

#include "Cheat/CustomDebugger.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {

FingerAnima* BuildFinger(Node& canvas) {
    auto& finger = kit::LayerRoot(canvas, "Finger", Layer::Finger).SetActive(false).Add<FingerAnima>();
    // The offsets that callers pass are those of the hand; its tip lies this far ahead of it.
    constexpr Vec2 kHandPivot{0.5f, 0.45f};
    finger.FingerTran = &kit::Picture(finger.GetNode(), "finger")->GetNode().SetPivot(kHandPivot);
    finger.FingerMoveTime = 0.9f;
    finger.FingerMoveCurve = kit::ThereAndBackCurve();
    return &finger;
}

UIBanner* BuildBannerStrip(Node& canvas, Camera& camera) {
    auto& strip = kit::Screen<UIBanner>(canvas, "Banner", Layer::Banner);
    strip.UICamera = &camera;
    strip.bannerBg = &kit::Shape(strip.GetNode(), "panel", kit::kShade.WithAlpha(0.14f))->GetNode();
    // Spans the full width of the lower edge and has no height yet. The strip stays invisible
    // until its height is set.
    strip.bannerBg->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetSizeDelta({0, 0});
    return &strip;
}

UIToastPanel* BuildToast(Node& canvas) {
    auto& toast = kit::Screen<UIToastPanel>(canvas, "ToastPanel", Layer::Toast);
    // Rest holds the resting place and Card is what moves. The animation can therefore work with
    // offsets from zero and need not know the 260.
    Node& card = toast.GetNode().AddChild("Rest", {0, 260}).AddChild("Card");
    kit::Shape(card, "panel", Color::Hex(0x8B7BFF), kit::kCentre, {940, 170});
    // 12 smaller each way than the panel below it, which leaves a coloured rim 6 wide. The border
    // is scaled down so that the inner corners follow the outer ones.
    kit::Shape(card, "panel", kit::kNight, kit::kCentre, {928, 158})->BorderScale = 0.85f;
    toast.AnimaTran = &card;
    toast.AnimaCanvasGroup = &card.Add<CanvasGroup>();
    toast.TipLabel = kit::Words(card, 0, TextStyle{48}, kit::kCentre, {860, 134});
    toast.AnimaMoveInCurve = Easing::OutBack;
    toast.AnimaFadeInCurve = Easing::OutCubic;
    toast.AnimaMoveOutCurve = toast.AnimaFadeOutCurve = Easing::InQuad;
    return &toast;
}

UIADLoading* BuildAdOverlay(Node& canvas) {
    auto& overlay = kit::Screen<UIADLoading>(canvas, "ADLoading", Layer::AdOverlay);
    overlay.MaskGroup = kit::Shade(overlay.GetNode());
    // Icon and text hang from the shade, so fading MaskGroup takes them along.
    Node& shade = overlay.MaskGroup->GetNode();
    kit::Shape(shade, "icon_video", kit::kLilac, {0, 100}, {144, 144});
    overlay.LoadingText = kit::Words(shade, Text::Loading, kit::kOnDark.Sized(60), {0, -40}, {800, 100});
    return &overlay;
}

Node* BuildDebugWindow(Node& canvas) {
    Node& root = kit::LayerRoot(canvas, "DebugWindow", Layer::Console).SetActive(false);
    auto& console = root.Add<DebugConsole>();
    // The console has to exist first, as the debugger keeps a pointer to it.
    root.Add<CustomDebugger>().debugerComponent = &console;
    return &root;
}

}  // namespace quintrel
