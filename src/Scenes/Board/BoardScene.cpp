/*
 * Builds the managers, the backdrop and the board, and wires their components to the nodes they
 * work on. Tubes and balls are not built directly here: TubeManager and BallManager receive
 * templates, each a name with a build function. The curves set here shape how balls and tubes
 * move.
 */
#include "Scenes/Board/BoardScene.h"

#include "Data/DataManager.h"
#include "Engine/Services/Resources.h"
#include "Game/BallManager.h"
#include "Game/BoardLayout.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "Scenes/Board/BallTemplate.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {
namespace {

constexpr float kSideMargin = 28;

// A file that can't be loaded becomes empty bytes, so it takes the same path through Decode as a
// damaged one. Failure is logged and gives nullptr, which BuildGameManagers stores as the clip.
AudioClipPtr LoadSound(const std::string& name) {
    const auto clip =
        AudioClip::Decode(App().GetResources().LoadBytes("Sounds/" + name).value_or(Bytes{}), name);
    if (clip) return *clip;
    LogWarning("The sound \"{}\" cannot be read", name);
    return nullptr;
}

void BuildTube(Node& node) {
    auto& tube = node.SetPivot(Anchor::Bottom).Add<Tube>();
    tube.CurGroup = &node.Add<CanvasGroup>();

    // Sliced drawing keeps the corners' shape while the middle stretches with the tube's height.
    // The lambda holds `node` by reference and is used only within this function.
    const auto picture = [&node](std::string name) {
        auto& image = kit::Fill(node, std::move(name)).Add<Image>();
        image.DrawType = Image::Type::Sliced;
        return &image;
    };
    tube.TubeImage = picture("Picture");
    // The glass catches a cool light over its grey tint.
    tube.TubeImage->Light = {0.33f, 0.33f, 0.38f, 0};
    tube.AnimaImg = picture("Glow");
    tube.AnimaImg->Tint.a = 0;
    // Ends at 0, as invisible as the tint's alpha leaves the glow at the start.
    tube.AnimaImgCurve = Curve::Smooth({{0, 0}, {0.25f, 1}, {0.55f, 0.9f}, {1, 0}});

    // A tap on the lifted ball counts as one on its tube.
    kit::Fill(node, "Reach", {.Top = -BoardLayout::BallHeight}).Add<Image>().RaycastTarget = true;
    tube.BallTranform = &node.AddChild("Balls").SetAnchor(Anchor::Bottom);
    tube.LiHuaTran = &node.AddChild("Mouth").SetAnchor(Anchor::Top);

    tube.TutorialImg = kit::Pictures(node, {kit::Art("mark_yes"), kit::Art("mark_no")}, {0, 74});
    tube.TutorialImg->GetNode().SetAnchor(Anchor::Top).SetActive(false);
    tube.TutorialCurve = kit::PopCurve();

    tube.MoveCurve = Easing::OutCubic;
    // Overshoots before settling: a move of 100 units reaches 103 at 70% of the time, then returns
    // to 100.
    tube.LastMoveCurve = Curve::Smooth({{0, 0}, {0.1f, 0.3f}, {0.7f, 1.03f}, {1, 1}});
    tube.LastDelayTime = 0.12f;
}

void SetMotion(TubeManager& board) {
    // Out of the tube briskly, across without a stop, and down as a ball falls.
    board.MoveUpCurve = Easing::OutSine;
    board.MoveCurve = Easing::InOutSine;
    board.MoveDownCurve = board.MoveDownCurve1 = Easing::InQuad;
    // A thrown ball's arc. The second starts from the dip below the slot, and so ends a little higher.
    board.BounceCurve = Curve({{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}});
    // The height at which the second arc ends, on a scale where its peak is 1. With a BallSpace of
    // 20 and a bounce height of 60 it would be 20 / 80 = 0.25.
    const float slot = BoardLayout::BallSpace / (BoardLayout::BallSpace + Tube::kBounceHeight);
    // The last two numbers of a key are its slopes. 3.7 is 2 / 0.54, the start of a parabola that
    // peaks at 0.54. The final -3.1 suits a slot near 0.29, as 2 * 0.71 / 0.46 is about 3.1, so
    // adjust it if the spacing or bounce height changes.
    board.BounceCurve1 = Curve({{0, 0, 3.7f, 3.7f}, {0.54f, 1}, {1, slot, -3.1f, -3.1f}});
    board.FadeCurve = Easing::OutCubic;
    board.ScaleCurve = Easing::OutCubic;
    board.TubeZoomCurve1 = Curve::Smooth({{0, 0}, {0.12f, 0.35f}, {0.6f, 1.22f}, {1, 1}});
}

}  // namespace

void BuildGameManagers(Node& scene) {
    scene.AddChild("GameManager").Add<GameManager>();
    auto& audio = scene.AddChild("AudioManager").Add<AudioManager>();
    audio.Button.Clip = LoadSound("Button");
    audio.BallClip = LoadSound("Ball");
}

void BuildBackdrop(Node& canvas) {
    Node& root = kit::LayerRoot(canvas, "Backdrop", Layer::Board);
    auto& skins = root.Add<SkinManager>();
    // Relies on LayerRoot having put a CanvasGroup on the root.
    skins.CurGroup = root.Get<CanvasGroup>();

    skins.FullScreenTran = &root.AddChild("FullScreen", kit::kCentre, RootCanvas::kReferenceSize);
    skins.FullScreenGroup = &skins.FullScreenTran->Add<CanvasGroup>();
    skins.ThemeRawImage = &skins.FullScreenTran->Add<RawImage>();
    skins.ThemeSpriteGroup = kit::Group(root, "Pattern");
    skins.ThemeImage = &skins.ThemeSpriteGroup->GetNode().Add<Image>();

    // Textures are loaded here just for full-screen themes, so themes with another fill method get
    // no entry from this loop.
    for (const SkinData* theme : DataManager::GetThemeSkinDataList()) {
        if (theme->FillMethod == SkinManager::kFullScreen)
            skins.ThemeTextureDic[theme->ID] =
                App().GetResources().LoadSprite("Texture/" + theme->ResourceName);
    }
    // The list counts from 0 and the pictures from 1: KeyList[0] is "key_1".
    for (int pair = 1; pair <= kKeyLockPairs; ++pair) skins.KeyList.push_back(BallArt("key", pair));
}

void BuildBoard(Node& canvas) {
    Node& root = kit::LayerRoot(canvas, "Board", Layer::Board).Stretch({kSideMargin, 0, kSideMargin, 0});
    auto& board = root.Add<TubeManager>();
    board.CurCanvasGroup = root.Get<CanvasGroup>();
    board.TubeTemplate = {"Tube", BuildTube};
    // Tubes and moving pieces share this parent, so scaling it keeps them aligned. The two pools
    // sit outside it.
    board.ScaleRoot = &root.AddChild("Scale");
    board.TubeRoot = &board.ScaleRoot->AddChild("Tubes");
    board.MoveBallRoot = &board.ScaleRoot->AddChild("MovingBalls");
    board.MoveKeyRoot = &board.ScaleRoot->AddChild("MovingKeys");
    board.UnusedRoot = &root.AddChild("TubePool");
    root.AddChild("BallPool").Add<BallManager>().BallTemplate = {"Ball", BuildBall};
    SetMotion(board);
}

}  // namespace quintrel
