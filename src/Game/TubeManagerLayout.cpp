// Building the board for a level, fitting it to the screen, and showing and hiding it.
#include "Game/BoardLayout.h"
#include "Game/TubeManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"
#include "UI/Base/PosChange.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

namespace {

using GameState = GameManager::GameState;

/// Room for the top bar with the league counter or a tip under it, and for the bar alone.
constexpr float kTopMargin = 380;
constexpr float kBareTopMargin = 350;
/// The part of a notch that the bare margin already clears.
constexpr float kNotchAllowance = 30;
constexpr float kBottomMargin = 430;
constexpr int kDailyTutorialRows = 2;

constexpr Vec2i kSmallScreen{320, 480};
constexpr float kSmallScreenMinScale = 0.56f;

constexpr float kPopInStagger = 0.033333335f;
constexpr float kPopInTime = 0.3f;

}  // namespace

void TubeManager::OnCreate() {
    SingletonComponent::OnCreate();
    GameManager::OnGamePrepare().Add(*this, [this] { OnGamePrepare(); });
    // Both sides must fit: 320 x 480 gets the minimum scale, 320 x 481 does not and keeps 0.
    if (glm::all(glm::lessThanEqual(App().ScreenSize(), kSmallScreen))) mMinScale = kSmallScreenMinScale;
}

void TubeManager::OnStart() {
    mMargins.Left = GetNode().OffsetMin().x;
    // The sign is turned so that CalculateTubePos can add both margins as widths: an offset of -20
    // becomes 20.
    mMargins.Right = -GetNode().OffsetMax().x;
    // One timer serves the whole board. It reads the lists at each tick, so tubes and balls that
    // come later are included.
    InvokeRepeating(Ball::kShinePeriod, Ball::kShinePeriod, [this] {
        for (const Tube* tube : TubeList) std::ranges::for_each(tube->CurBallList, &Ball::RepeatShine);
    });
}

void TubeManager::OnGamePrepare() {
    GameManager& game = *GameManager::Instance();
    game.State = GameState::Prepare;
    if (!game.CurLevelData) return LogWarning("No level data loaded.");
    // Both routines may still be waiting from the level before. Left running, one could open the
    // level-end screen over the new board, and the other could add a tube to it.
    mHandOver.Stop();
    mTubeArrival.Stop();
    HasFinish = false;
    ResetRetention();

    Build(game.CurLevelData, game.Mask);
    if (game.IsLeagueLevel()) GenerateGoldBall(App().GetRandom());
    // The order from here matters: the grid needs the records and the margins, InitTube needs the
    // records, the balls need a view for each record, and placing the tubes needs the grid.
    SetMargins();
    CalculateTubePos();
    InitTube();
    UpdateTubeBall();
    UpdateTubePos(true);
}

void TubeManager::SetMargins() {
    const GameManager& game = *GameManager::Instance();
    // Turns the height from screen pixels into interface units. With an interface 1920 high, a
    // screen of 2400 pixels and a safe height of 100, it is 1920 * 100 / 2400 = 80, and the bare
    // margin becomes 350 + (80 - 30) = 400. Below 30 units nothing is added.
    const float notch = PosChange::GetUIScreenSize().y * static_cast<float>(Platform::GetSafeHeight()) /
                        static_cast<float>(App().ScreenSize().y);
    mMargins.Top = game.IsNormalLevel() || game.IsDailyTutorial()
                       ? kTopMargin
                       : kBareTopMargin + std::max(0.0f, notch - kNotchAllowance);
    mMargins.Bottom = kBottomMargin;
    // Unequal margins shift the centre: 380 above and 430 below give (430 - 380) / 2 = 25.
    GetNode().At(Offset());
}

bool TubeManager::CalculateTubePos() {
    const GameManager& game = *GameManager::Instance();
    if (game.State == GameState::None || game.State == GameState::BackHome) return false;

    std::vector<int> slots;
    for (const Slots& tube : CurGameData) slots.push_back(Count(tube));
    const int rows = game.IsDailyTutorial() ? kDailyTutorialRows : BoardLayout::GetRowCount(Count(slots));
    const Sprite picture = SkinManager::Instance()->GetTubeSprite(Capacity());
    // Without a picture for this capacity, a ball's height stands in for the tube's width, so the
    // grid can still be laid out.
    const auto grid = BoardLayout::Arrange(slots, rows, picture ? picture->Size.x : BoardLayout::BallHeight);

    const Vec2 margins{mMargins.Left + mMargins.Right, mMargins.Top + mMargins.Bottom};
    TubeScale = grid.ScaleToFit(Screens().GetRootSize() - margins, mMinScale);
    // The feet carry no scale, since ScaleRoot applies it to the board as a whole. Code that works
    // outside that node must multiply by TubeScale, as PlayMoveAnima does.
    mTubePosList = grid.Feet;
    return true;
}

// Leaves exactly one view for each record, which UpdateTubeBall relies on when it uses one index
// for both lists. A surplus tube gives its balls back before it goes to the pool itself.
void TubeManager::InitTube() {
    while (TubeList.size() < CurGameData.size())
        TubeList.push_back(GameTool::GetObjectFromPool(TubeTemplate, mTubePool, *TubeRoot));
    for (; TubeList.size() > CurGameData.size(); TubeList.pop_back()) {
        TubeList.back()->ReleaseBall();
        GameTool::ReturnObjectToPool(TubeList.back(), mTubePool, *UnusedRoot);
    }
}

void TubeManager::UpdateTubeBall() {
    // The selection is dropped without the animation of putting back, because the lifted ball is
    // about to return to the pool.
    CurSelectTube = nullptr;
    AnimaKeyLockDic.clear();
    // All first, so that the pool need not grow.
    for (Tube* tube : TubeList) tube->ReleaseBall();
    for (int i = 0; i < Count(TubeList); ++i) {
        // The height comes first: a full tube takes no more balls, so the slots must exist before
        // InitBalls fills them.
        TubeList[i]->SetHeight(Count(CurGameData[i]));
        TubeList[i]->InitBalls(i, CurGameData[i]);
    }
}

void TubeManager::ApplyScale(bool imm) const {
    FxManager::Instance()->SetTubeScale(TubeScale);
    // A scale animation still running would go on writing over the value set below.
    KillTweens(*ScaleRoot);
    if (imm) {
        ScaleRoot->SetScale(TubeScale);
    } else {
        TweenScale(*ScaleRoot, TubeScale, ScaleTime).Ease(ScaleCurve);
    }
}

void TubeManager::UpdateTubePos(bool imm) {
    ApplyScale(imm);
    // The extra tube is the last record, so the last view is the one that may be new and is told
    // so.
    for (Tube* tube : TubeList) tube->UpdatePos(imm, tube == TubeList.back());
}

void TubeManager::RefreshGridTube() {
    if (CalculateTubePos()) UpdateTubePos(true);
}

void TubeManager::UpdateGridScale() {
    // The grid is worked out from the slots and the tube's picture, not from the screen. A new
    // size therefore changes only the scale, and the tubes need not be placed again.
    if (!TubeList.empty() && CalculateTubePos()) ApplyScale(true);
}

Vec2 TubeManager::GetTubePos(int tubeId) const {
    return tubeId >= 0 && tubeId < Count(mTubePosList) ? mTubePosList[tubeId] : Vec2{0};
}

Node* TubeManager::GetTubeTransform(int index) const {
    return index >= 0 && index < Count(TubeList) ? &TubeList[index]->GetNode() : nullptr;
}

void TubeManager::PlayZoomInAnima(Action callback) {
    ShowGame();
    // The waits grow by a thirtieth of a second: the first tube starts after about 0.03 s and the
    // tenth after 0.33 s, so ten tubes are done at about 0.63 s.
    for (int i = 0; i < Count(TubeList); ++i)
        TubeList[i]->PlayFadeInAnima(static_cast<float>(i + 1) * kPopInStagger, kPopInTime, TubeZoomCurve1);
    if (callback) StartRoutine(AwaitPopIn(std::move(callback)));
}

// Calls the callback without testing it, so it may be started only with one that is set.
Routine TubeManager::AwaitPopIn(Action callback) {
    while (std::ranges::any_of(TubeList, &Tube::IsPoppingIn)) co_await NextFrame();
    callback();
}

void TubeManager::PlayFadeInAnima(float fadeInTime, Action callback) {
    GameTool::SetGroupState(CurCanvasGroup, false);
    for (const Tube* tube : TubeList) tube->StartFadeAnima();
    // This step matters even when the caller passes no callback, because it ends the pause of the
    // shines that began above.
    TweenFade(*CurCanvasGroup, 1, fadeInTime).OnComplete([this, callback = std::move(callback)] {
        ShowGame();
        for (const Tube* tube : TubeList) tube->EndFadeAnima();
        Call(callback);
    });
}

void TubeManager::PlayMoveAnima(Vec2 startPos, Vec2 endPos, float moveTime, const Curve& moveCurve,
                                Action callback) {
    ShowGame();
    // The start is taken as it is, but the end is a point of the unscaled grid: with a scale of
    // 0.8 and an offset of 25, an end of (100, 0) becomes (80, 25).
    TweenAnchoredPosition(GetNode().At(startPos), endPos * TubeScale + Offset(), moveTime)
        .Ease(moveCurve)
        .OnComplete(std::move(callback));
}

void TubeManager::ShowGame() const {
    GameTool::SetGroupState(CurCanvasGroup, true);
}

void TubeManager::BackHome() const {
    GameTool::SetGroupState(CurCanvasGroup, false);
    for (const Tube* tube : TubeList) tube->BackHome();
}

void TubeManager::StopBallFx() const {
    for (const Tube* tube : TubeList) tube->StartGoldFadeAnima();
}

}  // namespace quintrel
