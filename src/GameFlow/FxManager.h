// The pooled celebrations that belong to no single view: tube bursts, ribbons, fireworks, flying coins,
// gold balls and room fragments. It lives on a layer over the screens. Positions are world positions
// unless an operation says otherwise.
#pragma once

#include <map>

#include "Anima/CoinAnima.h"
#include "Anima/GoldBallAnima.h"
#include "Anima/RoomFlightAnima.h"
#include "Base/SingletonComponent.h"
#include "Engine/Animation/Animator.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {

using CustomFxDictionary = std::map<int, CustomFx*>;
using CustomFxArrayDictionary = std::map<int, std::vector<CustomFx*>>;

class FxManager : public SingletonComponent<FxManager> {
public:
    /// Entry c - 1 belongs to ball colour c: its tint, and the number of its burst.
    std::vector<Color> TubeFxColorList;
    std::vector<int> TubeFxIndexList;
    /// Carries the board's scale.
    Node* TubeFxRoot = nullptr;
    /// One burst for each TubeFxKey, and the pools that grow from them.
    CustomFxDictionary TubeFxDic;
    CustomFxArrayDictionary TubeFxArrayDic;
    float CurTubeScale = 1;

    /// Two ribbons for each band of progress, and the rising thresholds between the bands.
    std::vector<CustomFx*> CollectCaidaiFxList;
    std::vector<float> ProgressLevelList;
    Node* YanHuaFxRoot = nullptr;
    std::vector<CustomFx*> YanHuaFxList;
    /// A shower that plays only during the warm-up.
    ParticleSystem* LuoXiaFx = nullptr;

    Node* CoinRoot = nullptr;
    std::vector<CoinAnima*> CoinItemList;

    Node* GoldBallRoot = nullptr;
    std::vector<GoldBallAnima*> GoldBallItemList;
    Node* GoldBallFinishRoot = nullptr;
    std::vector<GoldBallFinishAnima*> GoldBallFinishItemList;
    std::vector<GoldBallFinishAnima*> GoldBallFinishShowItemList;

    Node* RoomFragmentRoot = nullptr;
    std::vector<RoomFragmentAnima*> RoomFragmentItemList;
    /// What plays when a piece of a room opens, by the piece's effect number.
    Node* RoomFragmentFxTran = nullptr;
    std::vector<CustomFx*> RoomFragmentFxList;
    CustomFx* UnlockFx = nullptr;
    RoomCollectAnima* RoomCollectFx = nullptr;
    std::vector<CustomFx*> RoomFinishFx;
    /// The one big fragment, and what carries it on its flight.
    Node* FragmentTran = nullptr;
    Animator* FragmentAnimator = nullptr;
    ParticleSystem* FragmentFx = nullptr;
    Node* FlyFragmentTran = nullptr;
    Curve FlyXCurve, FlyYCurve, ScaleCurve;

    static constexpr int TubeFxKey(int effectNumber, int height) { return effectNumber + height * 100; }
    Vec2 GetUIPosByUICamera(Vec2 worldPoint) const;

    // The board. An `index` is a ball colour less 1.

    void SetTubeScale(float scale);
    /// `tubePos` is the tube's mouth, in the interface root's space.
    void PlayTubeFx(Vec2 tubePos, int height, int index);
    Color GetTubeFxColor(int index) const { return TubeFxColorList[index]; }
    /// The more of the level's tubes are complete, the richer the ribbons.
    void PlayCollectFx(float progress);

    // A first launch plays one of everything behind the loading screen, so that none is new to the first
    // level.

    void InitGameFx();
    void StopGameFx();

    /// A firework every two seconds until StopYanhuaFx, which lets those in the air finish.
    void PlayYanhuaFx();
    void StopYanhuaFx() { mIsPlayYanHua = false; }

    /// The callback runs when the first coin lands, and so never for no coins.
    void PlayCoinAnima(Vec2 start, Vec2 end, int num, Action callback);

    // Gold balls

    /// `delay` is the ball's place among those of one move; `start` runs when it becomes visible.
    void PlayGoldBallCollectAnima(Vec2 startPos, Vec2 endPos, int delay, Action callback, Action start);
    /// Up to four gather in the middle of the screen; the callback runs when the last is there.
    void PlayGoldFinishBallAppearAnima(Vec2 startPos, int num, Action callback);
    /// Those jump on; the callback runs when the first lands.
    void PlayGoldFinishBallJumpAnima(Vec2 endPos, Action callback);

    // Rooms

    /// Shows the big fragment.
    void InitFragmentAnima() const;
    /// Flies it to the room screen's counter.
    void PlayFlyFragmentAnima(Action callback);
    /// Both, a second apart.
    void PlayGetFragmentAnima(Action callback);
    /// The callback runs when the first fragment lands.
    void PlayRoomFragmentAnima(Vec2 start, Vec2 end, int num, Action callback);
    void PlayUnlockRoomFragmentFx(const Node& tran) const;
    void PlayRoomCollectFx(int index, const Node& startTran, const Node& endTran, Action callback);
    void PlayRoomFinishFx(Action callback);

private:
    static constexpr float kFireworkInterval = 2;

    void OnCreate() override;
    void OnUpdate() override;
    CustomFx* StartTubeFx(Vec2 position, int height, int index);
    std::vector<CustomFx*> RestartRibbons(float progress) const;
    void FlyFragmentToCounter(Action callback);
    Routine CollectRoomPiece(CustomFx* fx, Weak<const Node> from, Weak<const Node> to, Action callback);

    int mCoinIndex = 0, mRoomFragmentIndex = 0;
    bool mIsPlayYanHua = false;
    float mYanhuaTime = kFireworkInterval;
    std::vector<CustomFx*> mWarmUpFx;
};

}  // namespace quintrel
