/*
 * Resolves the saved skin choices to table entries and puts their pictures on the balls, the tubes
 * and the backdrop. A choice has to be saved before its update operation is called, because the
 * operation reads it back through ChosenSkin. The events and the skin waiting to be presented live
 * in application state, so the static accessors need no instance. Ball and tube users are told by
 * event, while the theme is written straight to the backdrop's images.
 */
#include "GameFlow/SkinManager.h"

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Services/Resources.h"
#include "Game/TubeManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

namespace {

constexpr std::string_view kGenericCover = "ball_wenhao";
/// A screen that is the reference size but for rounding is not scaled for.
constexpr float kSizeSlack = 0.1f;

struct SkinStatics {
    Event<> ThemeChange, BallSkinChange, TubeSkinChange;
    const SkinData* NewUnlock = nullptr;
};

}  // namespace

Event<>& SkinManager::OnThemeChange() {
    return App().State<SkinStatics>().ThemeChange;
}

Event<>& SkinManager::OnBallSkinChange() {
    return App().State<SkinStatics>().BallSkinChange;
}

Event<>& SkinManager::OnTubeSkinChange() {
    return App().State<SkinStatics>().TubeSkinChange;
}

const SkinData*& SkinManager::NewUnlockSkinData() {
    return App().State<SkinStatics>().NewUnlock;
}

const SkinData* SkinManager::ChosenSkin(SkinData::Kind kind) {
    // Indexed by the kind, so the order here has to match the values of SkinData::Kind.
    const Saved<int> choice = std::array{UserData::TubeSkin, UserData::Theme, UserData::BallSkin}[kind];
    const SkinData* skin = DataManager::GetSkinDataById(choice());
    // A saved id that belongs to a skin of another kind is turned down too. The default is looked
    // up in the same table, so callers still check for null.
    return skin && skin->SkinType() == kind ? skin : DataManager::GetSkinDataById(choice.Default);
}

const Atlas& SkinManager::BallAtlas() {
    return App().GetResources().LoadAtlas("Atlas/BallAtlas");
}

const Atlas& SkinManager::TubeAtlas() {
    return App().GetResources().LoadAtlas("Atlas/TubeAtlas");
}

const Atlas& SkinManager::PreviewAtlas() {
    return App().GetResources().LoadAtlas(kPreviewAtlas);
}

const Atlas& SkinManager::ChampionshipAtlas() {
    return App().GetResources().LoadAtlas("Atlas/ChampionshipAtlas");
}

Sprite SkinManager::GetBallSprite(const SkinData& skin, int color) {
    // The colour is padded to two digits: colour 3 ends in "_03" and colour 12 in "_12".
    return GetBallSprite(fmt::format("{}_{:02}", skin.ResourceName, color));
}

// Null until UpdateTubeSkin has found a skin. A tube of one slot has a picture of its own, and all
// other sizes share one.
Sprite SkinManager::GetTubeSprite(int slots) const {
    if (!TubeSkinData) return nullptr;
    return GetSprite(slots == 1 ? TubeSkinData->ResourceName_Sub01 : TubeSkinData->ResourceName);
}

void SkinManager::OnStart() {
    // Loaded without raising the ball event, whereas the tube update below does raise its own.
    LoadBallSkin();
    UpdateTubeSkin();
    UpdateTheme();
}

// Faces are asked for from colour 1 upwards until one is missing, so a gap in the numbering ends
// the list. With 12 faces, they fill entries 0 to 11, the skin's cover is entry 12 and the generic
// cover entry 13.
void SkinManager::LoadBallSkin() {
    BallSpriteList.clear();
    Sprite cover;
    if (const SkinData* skin = ChosenSkin(SkinData::Ball)) {
        while (Sprite face = GetBallSprite(*skin, Count(BallSpriteList) + 1)) BallSpriteList.push_back(face);
        cover = GetBallSprite(skin->ResourceName + "_wenhao");
    }
    // Two covers are added in every case, so the last two entries keep their meaning whatever the
    // number of faces. Without a skin or a cover of its own, both are the generic one.
    BallSpriteList.push_back(cover ? cover : GetBallSprite(kGenericCover));
    BallSpriteList.push_back(GetBallSprite(kGenericCover));
}

void SkinManager::UpdateBallSkin() {
    LoadBallSkin();
    OnBallSkinChange().Raise();
}

void SkinManager::UpdateTubeSkin() {
    // Set before the event and the refresh, since GetTubeSprite reads it.
    TubeSkinData = ChosenSkin(SkinData::Tube);
    OnTubeSkinChange().Raise();
    TubeManager::Instance()->RefreshGridTube();
}

void SkinManager::UpdateTheme() {
    const SkinData* theme = ChosenSkin(SkinData::Theme);
    if (!theme) return;
    const bool fullScreen = theme->FillMethod == kFullScreen;
    // One group is shown and the other hidden on every update, so a change between the two sorts
    // of theme leaves no old backdrop on top.
    GameTool::SetGroupState(FullScreenGroup, fullScreen);
    GameTool::SetGroupState(ThemeSpriteGroup, !fullScreen);
    if (fullScreen) {
        if (ThemeTextureDic.contains(theme->ID)) ThemeRawImage->Source = ThemeTextureDic.at(theme->ID);
        CoverScreen();
    } else if (Sprite sprite = App().GetResources().LoadSprite("bg/" + theme->ResourceName)) {
        ThemeImage->Source = sprite;
        ThemeImage->DrawType = theme->FillMethod == kTiled ? Image::Type::Tiled : Image::Type::Sliced;
    }
}

// Only ever enlarges: a side within the slack of the reference leaves the scale at 1, and a screen
// that is a tenth wider, with the height unchanged, gives 1.1. It runs again whenever the
// rectangle changes size.
void SkinManager::CoverScreen() {
    const Vec2 size = GetNode().Size();
    const Vec2 reference = RootCanvas::kReferenceSize;
    float scale = 1;
    if (size.x > reference.x + kSizeSlack) scale = size.x / reference.x;
    if (size.y > reference.y + kSizeSlack) scale = size.y / reference.y;
    FullScreenTran->SetScale(scale);
}

void SkinManager::StartGame() {
    GameTool::SetGroupState(CurGroup, true);
}

void SkinManager::BackHome() {
    GameTool::SetGroupState(CurGroup, false);
}

void SkinManager::PlayMoveAnima(Vec2 startPos, Vec2 endPos, float moveTime, const Curve& moveCurve) {
    // A move still running would go on writing the position and fight the new one.
    KillTweens(GetNode());
    TweenAnchoredPosition(GetNode().At(startPos), endPos, moveTime).Ease(moveCurve);
}

}  // namespace quintrel
