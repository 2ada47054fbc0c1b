/*
 * Builds the logo, the bar and the caption through one function for two users: the loading scene,
 * where GameInit drives them, and the loading panel of the main scene. Because both get the same
 * look, the change of scene need not show. The pages of the first frame are requested before
 * anything else is built.
 */
#include "Scenes/Loading.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Resources.h"
#include "GameFlow/GameInit.h"
#include "Platform/Platform.h"
#include "Scenes/Kit/Logo.h"

namespace quintrel {
namespace {

struct LoadingLook {
    ChangeImage* Logo;
    Slider* Bar;
    CustomText* Caption;
};

LoadingLook AddLoadingLook(Node& root) {
    kit::Backdrop(root);
    kit::LogoTubes(root);

    ChangeImage* logo = kit::Pictures(root, {kit::LogoArt("logo")}, GameInit::kLogoPosition);
    // The pivot lies as far off the picture's centre as the start-up places it, so the word is centred.
    const Vec2 pivot = Anchor::Centre + GameInit::kLogoPosition / logo->GetNode().Size();
    // The pivot cancels the position. For a picture 200 high placed at y 100 it is 0.5 + 100 / 200
    // = 1, the top edge, so the middle falls back onto the anchor. The picture must have its size
    // before this division.
    logo->GetNode().SetAnchor(GameInit::kLogoAnchor).SetPivot(pivot);

    return {logo, kit::Bar(root, Face::Amber, {0, -420}, {700, 64}, kit::kLogoAtlas),
            kit::Words(root, Text::Loading, kit::kOnDark, {0, -520}, {700, 80})};
}

/// The first frame's pages start decoding beside the work of building it.
void PrepareFirstPages() {
    Display* screen = App().GetDisplay();
    // Without a display there is nothing to decode for, and the scene is built all the same.
    if (!screen) return;
    for (const std::string_view path : {kit::kNightBackdrop, kit::kLogoAtlas}) {
        for (const TextureRef& page : App().GetResources().LoadAtlas(path).Pages()) screen->Prepare(page);
    }
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    PrepareFirstPages();
    const LoadingLook look = AddLoadingLook(RootCanvas::AddTo(scene));
    scene.AddChild("Platform").Add<Platform>();

    auto& init = scene.AddChild("GameInit").Add<GameInit>();
    // These are filled in after Add has returned, so GameInit cannot use them while it is being
    // created.
    init.slider = look.Bar;
    init.LoadingLabel = look.Caption;
    init.LogoImg = look.Logo;
    init.LogoTran = &look.Logo->GetNode();
}

UILoadingPanel* BuildLoadingScreen(Node& canvas) {
    auto& panel = kit::Screen<UILoadingPanel>(canvas, "LoadPanel", Layer::AdOverlay);
    const LoadingLook look = AddLoadingLook(panel.GetNode());
    panel.slider = look.Bar;
    panel.LoadingLabel = look.Caption;
    panel.LogoImg = &look.Logo->ImageComponent();
    panel.CurCanvas = panel.GetNode().Get<Canvas>();
    return &panel;
}

}  // namespace quintrel
