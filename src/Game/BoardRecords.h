// The board as plain records, with every rule that changes them: moves, undo, the extra tube, reveals,
// keys and gold. It needs no screen, and no application.
#pragma once

#include <map>

#include "Data/LevelData.h"
#include "Game/BallData.h"
#include "Game/Overlay.h"

namespace quintrel {

class Random;

class BoardRecords {
public:
    /// Top slot first. Empty slots lie above the balls.
    using Slots = std::vector<BallData>;

    /// What an undo takes back: a move, or a key that the move before it released.
    struct Step {
        static constexpr int kKeyRelease = -1;

        /// The source tube, or kKeyRelease.
        int From;
        /// The target tube, or the key's id.
        int To;
        /// The number of balls, or the lock's id.
        int Count;
    };

    /// In tube order; the extra tube is the last.
    std::vector<Slots> CurGameData;
    std::vector<Step> CurStepStack;
    /// The next free ball id.
    int GameBallCount = 0;
    /// Key id to lock id, for the pairs still locked.
    std::map<int, int> KeyLockDic;
    /// The same for the keys that are released and that the views have still to fly to their locks.
    std::map<int, int> AnimaKeyLockDic;
    /// A key's or lock's id to the number of its pair.
    std::map<int, int> KeyLockColorDic;
    int LevelGoldCollect = 0;

    /// Sets a level up. The extra tube stays, empty, until it is cleared.
    void Build(LevelDataPtr level, MaskMode mode);
    /// Turns one of the most scattered colours to gold, if any lies below the top two slots.
    void GenerateGoldBall(Random& random);

    /// Of the level's own tubes.
    int Capacity() const;
    int LevelTubeCount() const { return mLevel ? Count(mLevel->Tubes) : 0; }
    int BallCountOf(int color) const;
    MaskMode GetMaskMode() const { return mMaskMode; }
    /// Locks never move, so a lock's id tells its tube.
    int TubeOfLock(int lockID) const { return lockID / Capacity(); }
    /// The tube holds every ball of one colour, and nothing else.
    bool CheckFinish(int tubeIndex) const;

    /// A legal move with all that follows from it: wear, its undo step, reveals, keys and gold collected.
    void PlayMove(int srcIndex, int desIndex, int num);

    // Undo. It gives back neither reveals nor gold.

    bool CanStepBack() const { return !CurStepStack.empty(); }
    /// A restart would throw moves away.
    bool RestartStep() const { return CanStepBack(); }
    int GetStepBackCount() const { return Count(CurStepStack); }
    void ClearStepStack() { CurStepStack.clear(); }
    /// Puts the steps of another stack in place of this one's, in reverse.
    void AddSaveStepData(const std::vector<Step>& steps) {
        CurStepStack.assign(steps.rbegin(), steps.rend());
    }
    /// Takes back the last move and the keys that it released.
    void UndoMove();

    // The extra tube

    /// Its slots; 0 when there is none.
    int ExtraTube() const { return mExtraTube; }
    bool CanAddTube(int height = 1) const { return height > 0 && mExtraTube + height <= Capacity(); }
    /// False, and nothing changes, when there is no room for that many.
    bool AddExtraSlots(int height);
    /// These two take effect with the next build.
    void ClearExtraTube() { mExtraTube = 0; }
    void SetExtraTube(int height);

private:
    int InitialCode(int ballID, int color, bool isOnTop) const;
    void AppendEmptyTube(int height);
    void MoveData(int srcIndex, int desIndex, int num, bool gold);
    BallData* FindBall(int ballID);

    void ClearMask(int srcIndex, int desIndex);
    void ClearTopMask(int tubeIndex);
    void ClearFinishMask(int tubeIndex);
    void ClearKeyMask(int tubeIndex);
    void AddKeyLock(int key, int loc);
    void CollectGoldReward(int tubeIndex);

    LevelDataPtr mLevel;
    MaskMode mMaskMode = MaskMode::None;
    int mExtraTube = 0;
};

}  // namespace quintrel
