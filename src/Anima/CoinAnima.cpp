#include "Anima/CoinAnima.h"

#include <numbers>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Tools/GameTool.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {
namespace {

constexpr int kSectors = 8;
/// Coins spring out in waves of this many.
constexpr int kWave = 5;
constexpr float kFrame = 1.0f / 60;
constexpr float kDriftDistance = 200, kDriftTime = 5;
constexpr float kFlightTime = 0.5f;

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

/// Sector 0 begins at -135 degrees, and the last one ends there.
int SectorOf(float angle) {
    const int fromRight = static_cast<int>(std::floor(angle / (2 * std::numbers::pi_v<float> / kSectors)));
    return (fromRight + 3 + kSectors) % kSectors;
}

/// Drawn on a sphere and seen from the front, so that coins also fall short of the rim.
Vec2 DirectionIn(int sector) {
    for (;;) {
        const Vec2 direction{App().GetRandom().OnUnitSphere()};
        if (SectorOf(AngleOf(direction)) == sector) return direction;
    }
}

}  // namespace

void CoinAnima::PlayJumpCollect(Vec2 start, Vec2 end, float r, Action callback, int index) {
    // The pool hands out busy coins too, and their last flight must not end this one.
    StopAllRoutines();
    Node& coin = GetNode();
    KillTweens(coin);
    GameTool::SetGroupState(CurGroup, true);
    coin.At(start).SetScale(1).SetActive(true).Rotation = 0;
    for (const auto& child : coin.Children()) child->SetActive(true);

    const Vec2 direction = DirectionIn(index % kSectors);
    const Vec2 out = start + direction * r * std::max(std::cos(AngleOf(direction)), 0.6f);
    TweenAnchoredPosition(coin, out, AppearTime)
        .Ease(AppearCurve)
        .Delay(AppearDelay + AppearItemDelay * static_cast<float>(index % kWave))
        .OnComplete([=, this] { StartRoutine(Collect(start, end, callback, index)); });
}

Routine CoinAnima::Collect(Vec2 start, Vec2 end, Action callback, int index) {
    Node& coin = GetNode();
    const float rest = static_cast<float>(kWave - index % kWave) * 0.1f;
    const float leave =
        (index == 0 ? kFrame : 0.05f) + static_cast<float>(index) * kFrame + (index < kWave ? rest : 0.5f);

    co_await Seconds(rest);
    if (const Vec2 away = coin.AnchoredPosition - start; away != Vec2{0}) {
        TweenAnchoredPosition(coin, coin.AnchoredPosition + glm::normalize(away) * kDriftDistance,
                              kDriftTime);
    }
    TweenScale(coin, 1.05f, leave - rest);

    co_await Seconds(leave - rest);
    KillTweens(coin);
    TweenScale(coin, 1, 0.2f);
    TweenAnchoredPosition(coin, end, kFlightTime).Ease(Easing::OutCubic).OnComplete([this, callback] {
        StartRoutine(Land(callback));
    });
}

Routine CoinAnima::Land(Action callback) {
    ShowAndPlay(CoinFx);
    GameTool::SetGroupState(CurGroup, false);
    Call(callback);
    co_await Seconds(1);
    StopAndHide(CoinFx);
    GetNode().SetActive(false);
}

}  // namespace quintrel
