// The player's hands on the board.
#include <gmock/gmock.h>

#include "Engine/Ui/Input.h"
#include "Game/BoardLayout.h"
#include "Game/TubeManager.h"
#include "Game/Tutorial.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Levels/Solver.h"
#include "Scenes/Kit/Style.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

// Besides the game waiting for the user and the tube standing still, the topmost node at the
// tube's centre must belong to the tube, so one that lies under a panel does not count.
bool TakesTap(const Tube& tube) {
    if (GameManager::Instance()->State != GameManager::GameState::WaitUser || tube.PlayAnima()) return false;
    const Node* hit = Input::HitTest(Driver::CentreOf(tube.GetNode()));
    return hit && hit->IsWithin(tube.GetNode());
}

// The sizes must match as well, since WaitForRest uses one index for both lists.
bool IsAtRest() {
    const TubeManager& board = *TubeManager::Instance();
    return !board.IsPlayAnima() && board.TubeList.size() == board.CurGameData.size() &&
           std::ranges::none_of(board.TubeList, [](const Tube* tube) {
               return std::ranges::any_of(tube->CurBallList, &Ball::IsAnimating);
           });
}

// Records and views are both put into this form, so that a mismatch prints as readable lines. A
// ball without gold shows -1, and a gold one at least 0: a state of -1 with gold prints as 0.
// Positions are rounded to a tenth, which hides tiny float differences.
std::string Describe(int id, int color, int code, bool gold, int goldState, Vec2 position, bool covered) {
    return fmt::format("ball {} colour {} code {} gold {} at {:.1f},{:.1f}{}", id, color, code,
                       gold ? std::max(goldState, 0) : -1, position.x, position.y, covered ? " covered" : "");
}

void ExpectAgreement(const Tube& tube, const BoardRecords::Slots& slots) {
    SCOPED_TRACE(fmt::format("tube {}", tube.TubeId()));
    const TubeManager& board = *TubeManager::Instance();
    std::vector<std::string> recorded, shown;
    // Slot 0 is the top of the tube, while CurBallList runs from the bottom up, hence the walk
    // backwards. With four slots, slot 3 comes first and lies at GetBallY(0), and slot 0 comes
    // last at GetBallY(3).
    for (int i = Count(slots) - 1; i >= 0; --i) {
        const BallData& slot = slots[i];
        if (slot.Color == 0) continue;
        // Only the top ball of the selected tube is held up: the one in slot 0, or the one with an
        // empty slot above it.
        const bool lifted = &tube == board.CurSelectTube && (i == 0 || slots[i - 1].Color == 0);
        const float y =
            lifted ? BoardLayout::GetSelectY(Count(slots)) : BoardLayout::GetBallY(Count(slots) - 1 - i);
        recorded.push_back(Describe(slot.BallID, slot.Color, slot.Mask, slot.HasGold, slot.GoldState, {0, y},
                                    Overlay::IsHidden(slot.Mask)));
    }
    for (const Ball* ball : tube.CurBallList) {
        // The positions compared below are relative to the parent, so they mean nothing under
        // another one.
        EXPECT_EQ(ball->GetNode().Parent(), tube.BallTranform);
        shown.push_back(Describe(ball->BallID, ball->Color, ball->ShowMask(), ball->HasGold, ball->GoldState,
                                 ball->GetNode().AnchoredPosition, ball->MaskImage->Tint.a > 0));
    }
    EXPECT_EQ(shown, recorded);
    EXPECT_EQ(tube.Height(), Count(slots));
    EXPECT_EQ(tube.GetNode().AnchoredPosition, board.GetTubePos(tube.TubeId()));
}

}  // namespace

Player& Player::OpenLevel(const Action& create) {
    for (BaseView* view : Canvas().GetAllInChildren<BaseView>()) {
        const auto* layer = view->GetNode().Get<quintrel::Canvas>();
        const int order = layer ? layer->SortingOrder : 0;
        // Both bounds are exclusive: the game's own layer and the effects stay open. A view
        // without a canvas counts as order 0.
        if (view->IsShown() && order > static_cast<int>(Layer::Game) &&
            order < static_cast<int>(Layer::Effects)) {
            // Cleared before closing, so that no panel's follow-up runs into the level that is
            // about to open.
            view->SetOnCloseCallBack({});
            view->CloseUI();
        }
    }
    Screens().GamePanel->isFromAuto = false;
    create ? create() : GameManager::Instance()->CreateNormalGame(-1);
    Screens().GamePanel->ShowUI(false, true, false);
    SkinManager::Instance()->StartGame();
    WaitUntil([] { return TubeManager::Instance()->IsIdle(); }, "the level to start");
    return Wait(0.5f);
}

void Player::WaitUntilPlayable() {
    const TubeManager& board = *TubeManager::Instance();
    // The first tube stands for the whole board.
    WaitUntil([&] { return board.IsIdle() && TakesTap(*board.TubeList.front()); }, "a level to play");
}

Player& Player::TapTube(int index) {
    // A reference to the manager's own list, so each check sees tubes added in the meantime. An
    // index past the end waits instead of being read.
    const std::vector<Tube*>& tubes = TubeManager::Instance()->TubeList;
    WaitUntil([&] { return index < Count(tubes) && TakesTap(*tubes[index]); },
              fmt::format("a chance to tap tube {}", index));
    return Tap(tubes[index]->GetNode());
}

std::optional<std::vector<Move>> Player::FindSolution() {
    // Built from the records, not from the views, so it does not depend on where the balls are
    // drawn. Records that form no valid board throw, which is different from a lost position,
    // where the answer is empty.
    Board::Slots slots;
    for (const auto& tube : TubeManager::Instance()->CurGameData) {
        slots.emplace_back();
        for (const BallData& slot : tube) slots.back().push_back({slot.Color, slot.Mask});
    }
    const auto board = Board::FromSlots(slots);
    if (!board) throw std::runtime_error(board.Error());
    return Solve(*board);
}

std::vector<Move> Player::Solution() {
    const auto moves = FindSolution();
    if (!moves) throw std::runtime_error("The level cannot be won from here.");
    return *moves;
}

Player& Player::SolveLevel() {
    WaitUntilPlayable();
    // Asks again after each tap, because the tutorial may point at another tube or at none.
    for (std::optional<int> guided; (guided = Tutorial::GuidedTube());) {
        TapTube(*guided);
        // The guided taps can win the level by themselves, and then there is nothing left to
        // solve.
        if (GameManager::Instance()->State == GameManager::GameState::GameFinish) return *this;
    }
    // The solution's moves each begin with a pick-up. A ball already in hand would turn the first
    // tap into a drop, so it is put back by tapping its own tube.
    if (const Tube* selected = TubeManager::Instance()->CurSelectTube) TapTube(selected->TubeId());
    for (const Move move : Solution()) MoveBalls(move.From, move.To);
    EXPECT_EQ(GameManager::Instance()->State, GameManager::GameState::GameFinish);
    return *this;
}

Player& Player::WaitForRest() {
    WaitUntil(IsAtRest, "the board to come to rest");
    const TubeManager& board = *TubeManager::Instance();
    for (int i = 0; i < Count(board.TubeList); ++i) ExpectAgreement(*board.TubeList[i], board.CurGameData[i]);
    // Nothing may be left under the roots for moving pieces once the board is at rest.
    EXPECT_THAT(board.MoveBallRoot->Children(), testing::IsEmpty());
    EXPECT_THAT(board.MoveKeyRoot->Children(), testing::IsEmpty());
    return *this;
}

}  // namespace quintrel
