/*
 * Brings the things in a room to life and starts or stops the particle effects of the room and its
 * items. PlayShowAnima runs the entrance by tweens, then calls PlayAnima and PlayItemFx, whose
 * flags turn a repeated start into nothing until the matching stop clears them.
 */
#include "Rooms/RoomScene.h"

#include "Bundles/RoomFormat.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Rooms/ZoomSceneManager.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {

void LockItem::PlayShowAnima(Action callback) {
    constexpr float kStartScale = 0.6f, kGrowTime = 0.55f, kFadeTime = 0.25f;
    KillTweens(GetNode());
    TweenScale(GetNode().SetScale(kStartScale), 1, kGrowTime)
        .Ease(ZoomSceneManager::Instance()->ShowCurve)
        .OnComplete([this, callback = std::move(callback)] {
            Call(callback);
            PlayAnima();
            PlayItemFx();
        });
    for (SpriteRenderer* sprite : GetNode().GetAllInChildren<SpriteRenderer>()) {
        // An older fade would go on writing the same alpha. The new one ends at 0.25 s, while the
        // growth runs on to 0.55 s.
        KillTweens(*sprite);
        sprite->Tint = kWhite.WithAlpha(0);
        TweenFade(*sprite, 1, kFadeTime);
    }
}

void LockItem::PlayAnima() {
    auto* animator = GetNode().Get<Animator>();
    // Without an animator the flag stays unset, because the exchange is then not evaluated.
    if (animator && !std::exchange(mHasAnima, true)) animator->Restart(RoomFormat::kIdle);
}

void LockItem::PlayItemFx() {
    if (!std::exchange(mHasFx, true)) std::ranges::for_each(FxList, ShowAndPlay);
}

void LockItem::StopItemFx() {
    mHasFx = false;
    std::ranges::for_each(FxList, StopAndHide);
}

void RoomScene::StartSceneFx() const {
    std::ranges::for_each(SceneParticleList, ShowAndPlay);
}

void RoomScene::StopSceneFx() const {
    std::ranges::for_each(SceneParticleList, StopAndHide);
}

}  // namespace quintrel
