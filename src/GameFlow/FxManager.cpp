/*
 * Plays effects from pools that OnCreate prepares and later calls extend. Bursts, fireworks and
 * gold balls take an idle member and clone one when all are busy; coins and room fragments go
 * round in turn through a filled pool. These flights convert their world points with
 * GetUIPosByUICamera and report back through callbacks. Fireworks run on a timer that OnUpdate
 * counts down, and the big fragment passes through a chain of timed steps.
 */
#include "GameFlow/FxManager.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Random.h"
#include "Rooms/UIRoomPanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr int kCoinPoolSize = 40;
constexpr int kFragmentPoolSize = 8;

/// Where one to four gold balls gather.
const std::vector<std::vector<Vec2>> kFinishBallPosList{
    {{0, 0}}, {{-58, 0}, {58, 0}}, {{-58, 0}, {58, 0}, {0, -55}}, {{0, 40}, {-58, 0}, {58, 0}, {0, -55}}};

/// The first idle member from a random place on; when all are busy the pool grows by one.
template <class T>
T& PickIdle(std::vector<T*>& pool, Node& parent) {
    const int first = App().GetRandom().Range(0, Count(pool));
    // Visits each member once, wrapping at the end: in a pool of three with first = 2 the order is
    // 2, 0, 1. The pool must not be empty, as even the clone below needs a member to copy.
    for (int step = 0; step < Count(pool); ++step) {
        if (T* item = pool[(first + step) % Count(pool)]; !item->IsPlaying()) return *item;
    }
    T& clone = Clone(*pool[first], parent);
    // The member copied was playing, so the clone is stopped before it is handed out.
    clone.Stop();
    // OnCreate sets this on the effects it finds in the lists; those cloned later get it here.
    if constexpr (std::is_same_v<T, CustomFx>) clone.StopWhenDone();
    return *pool.emplace_back(&clone);
}

/// The next member in turn, busy or not, switched on.
template <class T>
T& PickNext(const std::vector<T*>& pool, int& cursor) {
    T& item = *pool[cursor];
    cursor = (cursor + 1) % Count(pool);
    item.GetNode().SetActive(true);
    return item;
}

// Only ever grows the pool. The first member is the pattern, so a pool that has to grow must
// already hold one.
template <class T>
void FillPool(std::vector<T*>& pool, int size, Node& parent) {
    while (Count(pool) < size) pool.push_back(&Clone(*pool.front(), parent));
}

/// Of all the copies of the answer, only the first to be called runs the callback.
Action Once(Action callback) {
    // The copies share one pending callback. It is taken out before it runs, so a callback that
    // sets off another copy does not run twice.
    return [pending = std::make_shared<Action>(std::move(callback))] { Call(std::exchange(*pending, {})); };
}

}  // namespace

// Not the start step: the screen manager's own start may already ask for the warm-up.
void FxManager::OnCreate() {
    SingletonComponent::OnCreate();
    for (const auto& [key, fx] : TubeFxDic) {
        fx->StopWhenDone();
        // Each burst starts its own pool of one, which PickIdle extends when bursts overlap.
        TubeFxArrayDic[key] = {fx};
    }
    for (const auto* list : {&YanHuaFxList, &CollectCaidaiFxList, &RoomFragmentFxList, &RoomFinishFx}) {
        for (CustomFx* fx : *list) {
            if (fx) fx->StopWhenDone();
        }
    }
    UnlockFx->StopWhenDone();
    FillPool(CoinItemList, kCoinPoolSize, *CoinRoot);
    FillPool(RoomFragmentItemList, kFragmentPoolSize, *RoomFragmentRoot);
}

// Converts to this node's local space; a point that cannot be converted becomes the origin.
Vec2 FxManager::GetUIPosByUICamera(Vec2 worldPoint) const {
    return GetNode().WorldToLocal(worldPoint).value_or(Vec2{0});
}

void FxManager::SetTubeScale(float scale) {
    TubeFxRoot->SetScale(scale);
    CurTubeScale = scale;
}

void FxManager::PlayTubeFx(Vec2 tubePos, int height, int index) {
    // The root scales its children, so the position is divided by the scale first: at 0.5, a mouth
    // at (100, 200) is placed at (200, 400) and appears at (100, 200). A scale of zero, which
    // would divide by zero, plays nothing.
    if (CurTubeScale > 0) StartTubeFx(tubePos / CurTubeScale, height, index);
}

CustomFx* FxManager::StartTubeFx(Vec2 position, int height, int index) {
    // Effect number 3 on a tube of 4 slots has the key 403. Effect numbers must stay below 100, or
    // two heights could share a key.
    const auto pool = TubeFxArrayDic.find(TubeFxKey(TubeFxIndexList[index], height));
    if (pool == TubeFxArrayDic.end()) {
        LogWarning("There is no burst for a tube of {} slots", height);
        return nullptr;
    }
    CustomFx& fx = PickIdle(pool->second, *TubeFxRoot);
    fx.GetNode().At(position);
    fx.Play();
    return &fx;
}

void FxManager::PlayCollectFx(float progress) {
    RestartRibbons(progress);
}

std::vector<CustomFx*> FxManager::RestartRibbons(float progress) const {
    // Finds the first threshold not below the progress. With thresholds 0.3 and 0.6, a progress of
    // 0.6 gives band 1, entries 2 and 3; 0.7 gives band 2, so the list needs one pair more than
    // there are thresholds.
    const auto band = std::ranges::lower_bound(ProgressLevelList, progress) - ProgressLevelList.begin();
    std::vector<CustomFx*> pair{CollectCaidaiFxList[2 * band], CollectCaidaiFxList[2 * band + 1]};
    // A band may have an empty place in the list and so show fewer than two ribbons.
    std::erase(pair, nullptr);
    for (CustomFx* fx : pair) {
        fx->Stop();
        fx->Play();
    }
    return pair;
}

void FxManager::InitGameFx() {
    ShowAndPlay(LuoXiaFx);
    // Remembered so that StopGameFx can stop these very effects.
    mWarmUpFx = RestartRibbons(0.1f);
    mWarmUpFx.push_back(StartTubeFx(Vec2{0}, 4, 1));
    PlayYanhuaFx();
}

void FxManager::StopGameFx() {
    StopAndHide(LuoXiaFx);
    // This only prevents new fireworks; the loop after it also ends those still in the air.
    StopYanhuaFx();
    for (CustomFx* fx : YanHuaFxList) fx->Stop();
    for (CustomFx* fx : std::exchange(mWarmUpFx, {})) fx->Stop();
}

void FxManager::PlayYanhuaFx() {
    mIsPlayYanHua = true;
    // The timer starts at the full interval, so the first firework comes two seconds after the
    // first call. While the show is off the timer stands still: stopped with half a second left,
    // it fires half a second after the next start.
    if (mYanhuaTime > 0) return;
    mYanhuaTime = kFireworkInterval;
    CustomFx& fx = PickIdle(YanHuaFxList, *YanHuaFxRoot);
    Random& random = App().GetRandom();
    // The offsets run from minus half to plus half of the root's size: a width of 1000 gives x
    // from -500 to 500.
    fx.GetNode().At(Screens().GetRootSize() * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)});
    fx.Play();
}

void FxManager::OnUpdate() {
    if (!mIsPlayYanHua) return;
    mYanhuaTime -= App().DeltaTime();
    PlayYanhuaFx();
}

void FxManager::PlayCoinAnima(Vec2 start, Vec2 end, int num, Action callback) {
    // Five coins spread up to 140 and twenty up to 290, where the width stops growing.
    const auto widest = static_cast<float>(std::min(num, 20) * 10 + 90);
    const Action onFirst = Once(std::move(callback));
    for (int i = 0; i < num; ++i) {
        // The first half of the coins fans outwards and the rest share the full radius: for five
        // coins it is 0, 56, 112, 140, 140.
        const float radius = widest * std::min(static_cast<float>(2 * i) / static_cast<float>(num), 1.0f);
        PickNext(CoinItemList, mCoinIndex)
            .PlayJumpCollect(GetUIPosByUICamera(start), GetUIPosByUICamera(end), radius, onFirst, i);
    }
}

void FxManager::PlayGoldBallCollectAnima(Vec2 startPos, Vec2 endPos, int delay, Action callback,
                                         Action start) {
    PickIdle(GoldBallItemList, *GoldBallRoot)
        .PlayCollectAnima(GetUIPosByUICamera(startPos), GetUIPosByUICamera(endPos), delay,
                          std::move(callback), std::move(start));
}

void FxManager::PlayGoldFinishBallAppearAnima(Vec2 startPos, int num, Action callback) {
    GoldBallFinishShowItemList.clear();
    if (num <= 0) return Call(callback);
    // More than four balls use the places for four, so six won balls still show as four.
    const auto& places = kFinishBallPosList[std::min(num, Count(kFinishBallPosList)) - 1];
    for (int i = 0; i < Count(places); ++i) {
        GoldBallFinishAnima& ball = PickIdle(GoldBallFinishItemList, *GoldBallFinishRoot);
        ball.GetNode().SetAsFirstSibling();
        GoldBallFinishShowItemList.push_back(&ball);
        ball.PlayAppearAnima(GetUIPosByUICamera(startPos), places[i], i,
                             i == Count(places) - 1 ? callback : Action{});
    }
}

// Moves the balls that the last PlayGoldFinishBallAppearAnima recorded, so that call has to come
// first. If it recorded none, nothing jumps and the callback does not run.
void FxManager::PlayGoldFinishBallJumpAnima(Vec2 endPos, Action callback) {
    for (int i = 0; i < Count(GoldBallFinishShowItemList); ++i) {
        GoldBallFinishShowItemList[i]->PlayJumpAnima(GetUIPosByUICamera(endPos), i,
                                                     i == 0 ? callback : Action{});
    }
}

void FxManager::InitFragmentAnima() const {
    // Undoes the end of the previous flight, which leaves the scale at 0 and the animator off.
    FragmentTran->SetScale(1);
    FragmentAnimator->SetEnabled(true);
    FragmentAnimator->Restart("Appear");
    ShowAndPlay(FragmentFx);
}

void FxManager::PlayGetFragmentAnima(Action callback) {
    InitFragmentAnima();
    GameTool::StartDelayShow(*this, 1.0f, [this, callback] { PlayFlyFragmentAnima(callback); });
}

void FxManager::PlayFlyFragmentAnima(Action callback) {
    constexpr float kWindUpTime = 0.25f;
    // Switched off before the tweens begin, so that the animator and the tweens do not both drive
    // the fragment.
    FragmentAnimator->SetEnabled(false);
    KillTweens(*FlyFragmentTran);
    TweenScale(*FlyFragmentTran, 1.35f, kWindUpTime);
    TweenAnchoredPosition(*FlyFragmentTran, Vec2{0}, kWindUpTime).OnComplete([this, callback] {
        FlyFragmentToCounter(callback);
    });
}

// Second leg of the flight, started once the wind-up has centred the fragment. The counter's
// position is read once, here, so a counter that moves during the flight is not followed.
void FxManager::FlyFragmentToCounter(Action callback) {
    constexpr float kFlightTime = 0.55f;
    const Vec2 target = Screens().RoomPanel->FragmentStartTran->WorldPosition();
    // The scale goes first, so that its last step does not undo the hiding below.
    TweenScale(*FlyFragmentTran, 0.8f, kFlightTime).Ease(ScaleCurve);
    // Height and width have separate curves, so the path can bend although both tweens take the
    // same time.
    TweenWorldY(*FlyFragmentTran, target.y, kFlightTime).Ease(FlyYCurve);
    TweenWorldX(*FlyFragmentTran, target.x, kFlightTime).Ease(FlyXCurve).OnComplete([this, callback] {
        FragmentTran->SetScale(0);
        StopAndHide(FragmentFx);
        Screens().RoomPanel->UpdateFragmentUI();
        Call(callback);
    });
}

void FxManager::PlayRoomFragmentAnima(Vec2 start, Vec2 end, int num, Action callback) {
    // More fragments than the pool holds would take over the first ones, and the first would land late.
    FillPool(RoomFragmentItemList, num, *RoomFragmentRoot);
    const Action onFirst = Once(std::move(callback));
    for (int i = 0; i < num; ++i) {
        PickNext(RoomFragmentItemList, mRoomFragmentIndex)
            .PlayMoveAnima(GetUIPosByUICamera(start), GetUIPosByUICamera(end), onFirst, i);
    }
}

void FxManager::PlayUnlockRoomFragmentFx(const Node& tran) const {
    UnlockFx->Stop();
    UnlockFx->GetNode().SetWorldPosition(tran.WorldPosition());
    UnlockFx->Play();
}

void FxManager::PlayRoomCollectFx(int index, const Node& startTran, const Node& endTran, Action callback) {
    // The number comes from a downloaded room, which may be newer than this game.
    CustomFx* fx = RoomFragmentFxList[index >= 0 && index < Count(RoomFragmentFxList) ? index : 0];
    RoomFragmentFxTran->SetWorldPosition(startTran.WorldPosition());
    StartRoutine(CollectRoomPiece(fx, &startTran, &endTran, std::move(callback)));
}

// The nodes are held weakly because a room view may be destroyed during the first wait.
Routine FxManager::CollectRoomPiece(CustomFx* fx, Weak<const Node> from, Weak<const Node> to,
                                    Action callback) {
    fx->Play();
    co_await Seconds(1);
    if (from && to) {
        RoomCollectFx->PlayAnima(from->WorldPosition(), to->WorldPosition(), callback);
    } else {
        // With an end point gone there is no flight, but the callback still runs, so the caller is
        // not left waiting.
        Call(callback);
    }
    co_await Seconds(1);
    fx->Stop();
}

void FxManager::PlayRoomFinishFx(Action callback) {
    for (CustomFx* fx : RoomFinishFx) fx->Play();
    // The callback comes after a fixed second, whether or not the effects have finished.
    GameTool::StartDelayShow(*this, 1.0f, std::move(callback));
}

}  // namespace quintrel
