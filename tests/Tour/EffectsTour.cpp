/*
 * Starts board and reward effects directly, several at once, and pictures them in two groups.
 */
#include "GameFlow/FxManager.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

TEST(Tour, Effects) {
    Player player(Save{{"Stage", 4}});
    FxManager& fx = *FxManager::Instance();
    fx.PlayCollectFx(1);
    for (int tube = 0; tube < 4; ++tube) {
        // The tubes stand at x = -360, -120, 120 and 360, with second arguments 3 to 6 and third
        // arguments 0, 3, 6 and 9.
        fx.PlayTubeFx({-360 + 240 * tube, 400}, 3 + tube, 3 * tube);
    }
    player.Wait(0.3f).Shot("effects-tubes").Wait(3);

    fx.PlayRoomFinishFx({});
    fx.InitFragmentAnima();
    fx.PlayGoldBallCollectAnima({0.3f, -0.7f}, {0, 0.8f}, 0, {}, {});
    fx.PlayCoinAnima({0, -0.4f}, {-0.4f, 0.9f}, 15, {});
    player.Wait(0.95f).Shot("effects-rewards");
}

}  // namespace
}  // namespace quintrel
