// What the counters show, as against what is saved. A reward is saved at once, but the coin counter
// only catches up when the flying coins land:
//
//     UserData::Coin.Add(amount);  AddCoin(amount);  ...the coins fly...  UpdateCoin(true, 1);
#pragma once

#include <limits>

#include "Base/SingletonComponent.h"
#include "Tools/BigNum.h"

namespace quintrel {

class UIDataManager : public SingletonComponent<UIDataManager> {
public:
    static constexpr int kEverything = std::numeric_limits<int>::max();

    /// The coin count to show.
    static Event<int>& OnCoinValueChange();

    /// The displayed count: the saved one less the amounts that are still on their way.
    int Coin();
    /// Queues an amount, which may be negative, that the caller has already saved.
    UIDataManager& AddCoin(int value);
    /// Shows the latest `topCount` queued amounts, and at least one.
    void UpdateCoin(bool useAnima, int topCount);
    /// Shows the saved count.
    void UpdateCoin();

    int BackProp();
    int AddProp();
    void UpdateProp();

    /// The calendar's copy of the days that are won.
    BigNum& ShowChallengeState();
    void UpdateChallengeState();

private:
    std::optional<int> mCoin;
    std::vector<int> mCoinStack;
    std::optional<int> mBackProp, mAddProp;
    std::optional<BigNum> mShowChallengeState;
};

}  // namespace quintrel
