/*
 * Plays the flying and bursting effects in a running game, and checks their pools, their timing
 * and their callbacks. The fixture hands Note() to an effect as its callback, lets the game run
 * for a while, then compares the count and the time noted. Both are shared by all effects of a
 * test, so the count adds up while the time is that of the last call.
 */
#include <gmock/gmock.h>

#include "GameFlow/FxManager.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

class Effects : public testing::Test {
protected:
    static constexpr Vec2 kFrom{0, -0.3f}, kTo{-0.4f, 0.9f};

    /// Counts its calls in `calls`, and notes the time of the last.
    Action Note() {
        // The clock starts when Note() is called, not when the effect is, so make the note in the
        // call that plays the effect.
        return [this, began = App().Time()] {
            ++calls;
            calledAfter = App().Time() - began;
        };
    }

    // Must stand before `fx`, as members are set up in order and the manager belongs to the
    // running game.
    Player player{Save{{"Stage", 4}}};
    FxManager& fx = *FxManager::Instance();
    int calls = 0;
    double calledAfter = 0;
};

TEST_F(Effects, TubeBurstsAreClonedOnlyWhileAllAreBusy) {
    const auto& pool = fx.TubeFxArrayDic.at(FxManager::TubeFxKey(fx.TubeFxIndexList[2], 4));
    fx.SetTubeScale(0.5f);
    for (int round = 0; round < 2; ++round) {
        for (int tube = 0; tube < 3; ++tube) fx.PlayTubeFx({100, 200}, 4, 2);
        // Three bursts at once need three entries, and the second round must reuse them instead of
        // growing the pool.
        ASSERT_EQ(Count(pool), 3);
        EXPECT_NEAR(fx.GetUIPosByUICamera(pool.back()->GetNode().WorldPosition()).y, 200, 0.1);
        player.Wait(2);
        EXPECT_TRUE(std::ranges::none_of(pool, &CustomFx::IsPlaying));
    }
}

TEST_F(Effects, RibbonsMoveUpABandOnlyPastItsThreshold) {
    for (const auto& [progress, band] : {std::pair{0.2f, 0}, {0.3f, 0}, {0.5f, 1}, {1.0f, 2}}) {
        fx.PlayCollectFx(progress);
        for (int i = 0; i < Count(fx.CollectCaidaiFxList); ++i) {
            // Two ribbons make a band: entries 0 and 1 are band 0, 2 and 3 band 1. At 0.3 it is
            // still band 0.
            EXPECT_EQ(fx.CollectCaidaiFxList[i]->IsPlaying(), i / 2 == band) << progress;
        }
        player.Wait(3);
    }
}

TEST_F(Effects, ACoinBurstReportsOnceEvenWithCoinsThatWereStillInUse) {
    fx.PlayCoinAnima(kFrom, kTo, 0, Note());
    fx.PlayCoinAnima(kFrom, kTo, 40, {});
    player.Wait(1.8f);
    fx.PlayCoinAnima(kFrom, kTo, 15, Note());
    player.Wait(4);
    // Of the two noted bursts, one with no coins and one with 15, a single report comes.
    EXPECT_EQ(calls, 1);
    for (const CoinAnima* coin : fx.CoinItemList) {
        EXPECT_FALSE(coin->GetNode().IsActiveSelf());
        EXPECT_LT(glm::distance(coin->GetNode().WorldPosition(), kTo), 1e-3f);
    }
}

TEST_F(Effects, GoldBallsFlyGatherAndJumpOnTime) {
    fx.PlayGoldBallCollectAnima(kFrom, kTo, 3, {}, Note());
    player.Wait(1);
    EXPECT_NEAR(calledAfter, 0.6, 0.03);
    fx.PlayGoldBallCollectAnima(kFrom, kTo, 0, Note(), {});
    player.Wait(3);
    EXPECT_NEAR(calledAfter, 1.233, 0.03);
    EXPECT_TRUE(std::ranges::none_of(fx.GoldBallItemList, &GoldBallItem::IsPlaying));

    fx.PlayGoldFinishBallAppearAnima(kTo, 4, Note());
    player.Wait(1);
    EXPECT_NEAR(calledAfter, 0.9, 0.03);
    fx.PlayGoldFinishBallJumpAnima(kFrom, Note());
    player.Wait(1);
    EXPECT_NEAR(calledAfter, 0.267, 0.03);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(std::ranges::none_of(fx.GoldBallFinishItemList, &GoldBallItem::IsPlaying));
}

TEST_F(Effects, RoomFlightsReportOnceAndOnTime) {
    fx.PlayRoomFragmentAnima(kFrom, kTo, 12, Note());
    player.Wait(2);
    EXPECT_NEAR(calledAfter, 0.567, 0.03);

    Node& piece = Player::Canvas().AddChild("Piece", {0, -480});
    Node& box = Player::Canvas().AddChild("Box", {0, 480});
    fx.PlayRoomCollectFx(99, piece, box, Note());
    player.Wait(3);
    EXPECT_NEAR(calledAfter, 2, 0.05);

    fx.PlayGetFragmentAnima(Note());
    player.Wait(2);
    EXPECT_NEAR(calledAfter, 1.8, 0.06);
    // The fragment ends shrunk to nothing, so it is no longer seen.
    EXPECT_EQ(fx.FragmentTran->Scale, Vec2{0});
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace quintrel
