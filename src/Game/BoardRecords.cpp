/*
 * Holds the board as lists of slot records and applies each move to them. Build fills the lists
 * from a level, and PlayMove then swaps records, notes the step, and lets reveals, key releases
 * and gold follow from the new state. UndoMove reads the same stack backwards. The order within
 * PlayMove matters, because each later stage looks at the tubes as the swap left them.
 */
#include "Game/BoardRecords.h"

#include "Tools/GameTool.h"

namespace quintrel {

namespace {

int FreeSlots(const BoardRecords::Slots& tube) {
    return Count(tube) - GameTool::GetBallCountInTube(tube);
}

}  // namespace

void BoardRecords::Build(LevelDataPtr level, MaskMode mode) {
    mLevel = std::move(level);
    mMaskMode = mode;
    CurStepStack.clear();
    CurGameData.clear();
    GameBallCount = 0;
    LevelGoldCollect = 0;

    // These maps must be complete before the tubes are read, since InitialCode looks up each new
    // id in them.
    KeyLockDic.clear();
    KeyLockColorDic.clear();
    AnimaKeyLockDic.clear();
    for (int i = 0; HasKeyLocks(mode) && i < Count(mLevel->KeyLocks); ++i) {
        const Vec2i pair = mLevel->KeyLocks[i];
        KeyLockDic[pair.x] = pair.y;
        KeyLockColorDic[pair.x] = KeyLockColorDic[pair.y] = i + 1;
    }

    for (const std::vector<int>& colors : mLevel->Tubes) {
        Slots& tube = CurGameData.emplace_back();
        for (const int color : colors) {
            // The first ball counts as on top even below empty slots: hidden, it could never be moved.
            const bool isOnTop = tube.empty() || (color > 0 && tube.back().Color == 0);
            tube.emplace_back(GameBallCount, color, InitialCode(GameBallCount, color, isOnTop));
            // Empty slots use up ids too. With four slots to each tube, id 9 lies in tube 2, which
            // is how TubeOfLock finds it.
            ++GameBallCount;
        }
    }
    if (mExtraTube > 0) AppendEmptyTube(mExtraTube);
}

void BoardRecords::AppendEmptyTube(int height) {
    Slots& tube = CurGameData.emplace_back();
    for (int i = 0; i < height; ++i) tube.emplace_back(GameBallCount++, 0, Overlay::kPlain);
}

int BoardRecords::Capacity() const {
    return LevelTubeCount() > 0 ? Count(mLevel->Tubes.front()) : 0;
}

int BoardRecords::BallCountOf(int color) const {
    const auto found = mLevel->ColorBallCountDic.find(color);
    return found == mLevel->ColorBallCountDic.end() ? 0 : found->second;
}

// Empty slots do not count against it: three balls finish a tube of four if their colour has just
// three in the level.
bool BoardRecords::CheckFinish(int tubeIndex) const {
    const Slots& tube = CurGameData[tubeIndex];
    const auto balls = std::span(tube).subspan(FreeSlots(tube));
    if (balls.empty()) return false;
    const int color = balls.front().Color;
    return Count(balls) == BallCountOf(color) &&
           std::ranges::count(balls, color, &BallData::Color) == Count(balls);
}

void BoardRecords::PlayMove(int srcIndex, int desIndex, int num) {
    MoveData(srcIndex, desIndex, num, true);
    // Pushed before ClearMask, so that key releases lie above their move and an undo meets them
    // first.
    CurStepStack.push_back({srcIndex, desIndex, num});
    ClearMask(srcIndex, desIndex);
    CollectGoldReward(desIndex);
}

// Whole records trade places, so id, overlay and gold travel with the ball and an empty record
// comes back. From colours {0,5,5,3} to {0,0,0,5} with two balls, source slot 1 goes to target
// slot 2, and source slot 2 to target slot 1. The caller must keep the count within the balls and
// the free slots, as nothing is checked here.
void BoardRecords::MoveData(int srcIndex, int desIndex, int num, bool gold) {
    Slots& source = CurGameData[srcIndex];
    Slots& target = CurGameData[desIndex];
    const int top = FreeSlots(source);
    const int lowestFree = FreeSlots(target) - 1;
    for (int i = 0; i < num; ++i) {
        BallData& ball = source[top + i];
        if (gold && ball.HasGold) --ball.GoldState;
        std::swap(ball, target[lowestFree - i]);
    }
}

BallData* BoardRecords::FindBall(int ballID) {
    for (Slots& tube : CurGameData) {
        if (const auto found = std::ranges::find(tube, ballID, &BallData::BallID); found != tube.end())
            return &*found;
    }
    return nullptr;
}

void BoardRecords::UndoMove() {
    while (CanStepBack()) {
        const Step step = CurStepStack.back();
        CurStepStack.pop_back();
        // Key releases are undone on the way down; the first real move ends the loop.
        if (step.From != Step::kKeyRelease) return MoveData(step.To, step.From, step.Count, false);
        AddKeyLock(step.To, step.Count);
    }
}

bool BoardRecords::AddExtraSlots(int height) {
    if (!CanAddTube(height)) return false;
    if (mExtraTube == 0) {
        AppendEmptyTube(height);
    } else {
        // The front is the top, so the balls already in the tube keep their height over its foot.
        Slots& tube = CurGameData.back();
        tube.insert(tube.begin(), height, BallData(GameBallCount, 0, Overlay::kPlain));
    }
    mExtraTube += height;
    return true;
}

void BoardRecords::SetExtraTube(int height) {
    // Any other height leaves the old value as it is.
    if (height > 0 && height <= Capacity()) mExtraTube = height;
}

}  // namespace quintrel
