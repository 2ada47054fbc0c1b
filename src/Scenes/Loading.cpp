#include "Scenes/Loading.h"

#include "GameFlow/GameInit.h"
#include "Platform/Platform.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {
namespace {

constexpr std::string_view kLogoAtlas = "Atlas/LogoAtlas";

struct LoadingLook {
    ChangeImage* Logo;
    Slider* Bar;
    CustomText* Caption;
};

void AddTubes(Node& root) {
    Node& tubes = root.AddChild("Tubes", {0, 40});
    kit::Shape(tubes, "glow", Color::Hex(0xFFD9A0, 0.3f), kit::kCentre, {1000, 1000});
    for (const int side : {-1, 0, 1}) {
        const Vec2 position(side * 220, side == 0 ? 10 : 0);
        const Sprite tube = kit::Art(fmt::format("logo_tube_{}", side + 1), kLogoAtlas);
        kit::Picture(tubes, tube, position)->GetNode().Rotation = static_cast<float>(side * -11);
    }
}

LoadingLook AddLoadingLook(Node& root) {
    kit::Backdrop(root);
    AddTubes(root);

    ChangeImage* logo = kit::Pictures(root, {kit::Art("logo", kLogoAtlas)}, GameInit::kLogoPosition);
    // The pivot lies as far off the picture's centre as the start-up places it, so the word is centred.
    const Vec2 pivot = Anchor::Centre + GameInit::kLogoPosition / logo->GetNode().Size();
    logo->GetNode().SetAnchor(GameInit::kLogoAnchor).SetPivot(pivot);

    return {logo, kit::Bar(root, Face::Amber, {0, -420}, {700, 64}),
            kit::Words(root, Text::Loading, kit::kOnDark, {0, -520}, {700, 80})};
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    const LoadingLook look = AddLoadingLook(RootCanvas::AddTo(scene));
    scene.AddChild("Platform").Add<Platform>();

    auto& init = scene.AddChild("GameInit").Add<GameInit>();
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
