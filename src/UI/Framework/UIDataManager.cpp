#include "UI/Framework/UIDataManager.h"

#include <numeric>

#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Tools/Saturate.h"

namespace quintrel {
namespace {

constexpr float kCountUpTime = 1;

struct CoinListeners : Event<int> {};

/// The saved count stops at the ends of its range, and so does the displayed one.
int ClampToCoins(std::int64_t count) {
    return std::max(Saturate(count), 0);
}

}  // namespace

Event<int>& UIDataManager::OnCoinValueChange() {
    return App().State<CoinListeners>();
}

int UIDataManager::Coin() {
    // Queued amounts are in the saved count already, and will be added when they are shown.
    if (!mCoin)
        mCoin = ClampToCoins(UserData::Coin() -
                             std::reduce(mCoinStack.begin(), mCoinStack.end(), std::int64_t{0}));
    return *mCoin;
}

UIDataManager& UIDataManager::AddCoin(int value) {
    if (value != 0) mCoinStack.push_back(value);
    return *this;
}

void UIDataManager::UpdateCoin(bool useAnima, int topCount) {
    if (mCoinStack.empty()) return;
    const int before = Coin();
    const auto first = mCoinStack.end() - std::clamp(topCount, 1, Count(mCoinStack));
    const int after = ClampToCoins(std::reduce(first, mCoinStack.end(), std::int64_t{before}));
    mCoinStack.erase(first, mCoinStack.end());
    mCoin = after;

    if (!useAnima) return OnCoinValueChange().Raise(after);
    // It ends on the count of that moment: coins may have been spent while it ran.
    TweenInt(*this, before, after, kCountUpTime, [](int shown) {
        OnCoinValueChange().Raise(shown);
    }).OnComplete([this] { OnCoinValueChange().Raise(Coin()); });
}

void UIDataManager::UpdateCoin() {
    mCoin = UserData::Coin();
    OnCoinValueChange().Raise(*mCoin);
}

int UIDataManager::BackProp() {
    if (!mBackProp) mBackProp = UserData::BackProp();
    return *mBackProp;
}

int UIDataManager::AddProp() {
    if (!mAddProp) mAddProp = UserData::AddProp();
    return *mAddProp;
}

void UIDataManager::UpdateProp() {
    mBackProp = UserData::BackProp();
    mAddProp = UserData::AddProp();
}

BigNum& UIDataManager::ShowChallengeState() {
    if (!mShowChallengeState) UpdateChallengeState();
    return *mShowChallengeState;
}

void UIDataManager::UpdateChallengeState() {
    mShowChallengeState = UserData::ChallengeRewardState();
}

}  // namespace quintrel
