// The rules of hidden balls, keys and locks, and gold.
#include <set>

#include "Engine/Core/Random.h"
#include "Game/BoardRecords.h"

namespace quintrel {

namespace {

/// A colour that lies only in the slots above this one would be too easy to collect.
constexpr int kFirstDeepSlot = 2;

/// The colours that lie deep, and among those the ones in the most tubes and then at the most depths.
std::vector<int> MostScatteredColors(const std::vector<BoardRecords::Slots>& tubes) {
    // Sets, so that several balls of a colour in one tube count that tube once.
    struct Spread {
        std::set<int> Tubes, Depths;
    };
    std::map<int, Spread> spreads;
    for (int tube = 0; tube < Count(tubes); ++tube) {
        for (int depth = 0; depth < Count(tubes[tube]); ++depth) {
            if (const int color = tubes[tube][depth].Color; color > 0) {
                spreads[color].Tubes.insert(tube);
                spreads[color].Depths.insert(depth);
            }
        }
    }
    // The map sorts by tubes first and by depths second, so its last entry is the best. A colour
    // in 4 tubes at 2 depths beats one in 3 tubes at 4 depths. Colours that tie share an entry.
    std::map<std::pair<int, int>, std::vector<int>> ranked;
    for (const auto& [color, spread] : spreads) {
        // The largest depth decides: a colour at depths 0 and 1 is left out, one at 0 and 2 is
        // kept.
        if (*spread.Depths.rbegin() >= kFirstDeepSlot)
            ranked[{Count(spread.Tubes), Count(spread.Depths)}].push_back(color);
    }
    return ranked.empty() ? std::vector<int>{} : ranked.rbegin()->second;
}

}  // namespace

// Builds the uncovered code first and then covers it if the mode hides the ball. The key of pair 2
// is 202, and 204 when hidden. Ids that are in the colour map but are no key of KeyLockDic are
// locks.
int BoardRecords::InitialCode(int ballID, int color, bool isOnTop) const {
    int code = Overlay::kPlain;
    if (const auto pair = KeyLockColorDic.find(ballID); pair != KeyLockColorDic.end())
        code = Overlay::Code(pair->second, KeyLockDic.contains(ballID) ? Overlay::kKey : Overlay::kLock);
    const bool hidden =
        RevealsTop(mMaskMode) ? !isOnTop : mMaskMode == MaskMode::CompleteVisible && color > 0;
    return hidden ? Overlay::Covered(code) : code;
}

void BoardRecords::ClearMask(int srcIndex, int desIndex) {
    for (const int tube : {srcIndex, desIndex}) {
        if (RevealsTop(mMaskMode)) ClearTopMask(tube);
        ClearFinishMask(tube);
    }
    // Comes after the reveals, because ClearKeyMask accepts only an uncovered key: a 104 must have
    // become 102 by now.
    if (CheckFinish(desIndex)) ClearKeyMask(desIndex);
}

void BoardRecords::ClearTopMask(int tubeIndex) {
    Slots& tube = CurGameData[tubeIndex];
    // Slots run from the top, so the first one with a colour is the top ball. An emptied tube has
    // none, and nothing changes.
    const auto top = std::ranges::find_if(tube, [](const BallData& slot) { return slot.Color > 0; });
    if (top != tube.end()) top->Mask = Overlay::Revealed(top->Mask);
}

void BoardRecords::ClearFinishMask(int tubeIndex) {
    if (!CheckFinish(tubeIndex)) return;
    for (BallData& slot : CurGameData[tubeIndex]) slot.Mask = Overlay::Revealed(slot.Mask);
}

// Releases each key in the tube that is still paired. With pair 1, the key's 102 and the lock's
// 103 both become 0. The pair leaves KeyLockDic, so it cannot be released twice, and enters
// AnimaKeyLockDic, which also keeps the lock's tube from taking taps.
void BoardRecords::ClearKeyMask(int tubeIndex) {
    for (BallData& key : CurGameData[tubeIndex]) {
        if (Overlay::KindOf(key.Mask) != Overlay::kKey || !KeyLockDic.contains(key.BallID)) continue;
        const int lockID = KeyLockDic[key.BallID];
        key.Mask = Overlay::kPlain;
        if (BallData* lock = FindBall(lockID)) lock->Mask = Overlay::kPlain;
        CurStepStack.push_back({Step::kKeyRelease, key.BallID, lockID});
        AnimaKeyLockDic[key.BallID] = lockID;
        KeyLockDic.erase(key.BallID);
    }
}

// Reverses a release. The pair's number is still in KeyLockColorDic, which a release leaves alone,
// so the codes can be rebuilt. Both come back uncovered, even if they were hidden when the level
// began.
void BoardRecords::AddKeyLock(int key, int loc) {
    const int pair = KeyLockColorDic[key];
    if (BallData* ball = FindBall(key)) ball->Mask = Overlay::Code(pair, Overlay::kKey);
    if (BallData* ball = FindBall(loc)) ball->Mask = Overlay::Code(pair, Overlay::kLock);
    KeyLockDic.emplace(key, loc);
}

void BoardRecords::GenerateGoldBall(Random& random) {
    const std::vector<int> colors = MostScatteredColors(CurGameData);
    if (colors.empty()) return;
    const int gold = colors[random.Range(0, Count(colors))];
    // Every ball of the chosen colour turns gold, also those in the top slots.
    for (Slots& tube : CurGameData) {
        for (BallData& slot : tube) {
            if (slot.Color != gold) continue;
            slot.HasGold = true;
            slot.GoldState = kGoldIntact;
        }
    }
}

void BoardRecords::CollectGoldReward(int tubeIndex) {
    if (!CheckFinish(tubeIndex)) return;
    for (BallData& slot : CurGameData[tubeIndex]) {
        // Marking a ball broken as it is counted keeps it from counting again when the tube is
        // undone and finished once more. A ball adds one whatever wear it has left, but none if
        // its last move already broke it.
        if (!slot.HasGold || slot.GoldState <= kGoldBroken) continue;
        slot.GoldState = kGoldBroken;
        ++LevelGoldCollect;
    }
}

}  // namespace quintrel
