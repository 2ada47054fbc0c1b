// Applies the chosen tube, ball and theme skins to the board, and hands out every skin's pictures.
// It lives on the backdrop behind the board.
#pragma once

#include <map>

#include "Base/SingletonComponent.h"
#include "Data/SkinData.h"
#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace quintrel {

class SkinManager : public SingletonComponent<SkinManager> {
public:
    /// How a theme's picture fills the screen.
    enum FillMethod { kFullScreen, kSliced, kTiled };

    /// Theme id to picture, for the themes that are one full-screen picture.
    std::map<int, Sprite> ThemeTextureDic;
    /// A sliced or tiled theme.
    Image* ThemeImage = nullptr;
    CanvasGroup* ThemeSpriteGroup = nullptr;
    /// A full-screen theme.
    RawImage* ThemeRawImage = nullptr;
    CanvasGroup* FullScreenGroup = nullptr;
    Node* FullScreenTran = nullptr;
    CanvasGroup* CurGroup = nullptr;
    /// Entry k - 1 is the key of pair k.
    std::vector<Sprite> KeyList;

    /// Colour c at entry c - 1, then the skin's cover for a hidden ball, then the generic cover.
    std::vector<Sprite> BallSpriteList;
    const SkinData* TubeSkinData = nullptr;

    /// Whoever selects a theme raises this one; the update operations raise the other two.
    static Event<>& OnThemeChange();
    static Event<>& OnBallSkinChange();
    static Event<>& OnTubeSkinChange();
    /// A skin that has been unlocked and not yet presented; null for none.
    static const SkinData*& NewUnlockSkinData();

    /// The skin in use of that kind: the default one when the table lacks the saved id.
    static const SkinData* ChosenSkin(SkinData::Kind kind);

    static const Atlas& BallAtlas();
    static const Atlas& TubeAtlas();
    /// The skins' pictures in the shop.
    static constexpr std::string_view kPreviewAtlas = "Atlas/PreviewAtlas";
    static const Atlas& PreviewAtlas();
    static const Atlas& ChampionshipAtlas();
    static Sprite GetBallSprite(std::string_view spName) { return BallAtlas().Find(spName); }
    /// A ball skin's face for a colour, counted from 1.
    static Sprite GetBallSprite(const SkinData& skin, int color);
    /// From the tube atlas.
    static Sprite GetSprite(std::string_view spName) { return TubeAtlas().Find(spName); }
    static Sprite GetPreviewSprite(std::string_view spName) { return PreviewAtlas().Find(spName); }
    static Sprite GetGoldBall() { return GetBallSprite("ball_pearl"); }

    /// The chosen tube skin's picture for a tube of that many slots.
    Sprite GetTubeSprite(int slots) const;

    // After a new choice has been saved.

    void LoadBallSkin();
    void UpdateBallSkin();
    void UpdateTubeSkin();
    void UpdateTheme();

    /// Shows the backdrop.
    void StartGame();
    /// Hides it.
    void BackHome();
    void PlayMoveAnima(Vec2 startPos, Vec2 endPos, float moveTime, const Curve& moveCurve);

private:
    void OnStart() override;
    void OnRectSizeChanged() override { CoverScreen(); }
    void CoverScreen();
};

}  // namespace quintrel
