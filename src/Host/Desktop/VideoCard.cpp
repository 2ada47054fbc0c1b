/*
 * Counts down three seconds on a card in place of a rewarded video. Show() builds the widgets,
 * which OnUpdate() then needs, and suspends the game. The countdown's end and the close button
 * both lead to End(), which removes the card, resumes the game and reports true or false.
 */
#include "Host/Desktop/VideoCard.h"

#include "Data/TextIds.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Camera.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {
namespace {

/// Degrees a second.
constexpr float kHaloSpeed = -20;

}  // namespace

void VideoCard::Show(std::function<void(bool)> onEnd) {
    World& world = App().GetWorld();
    if (world.Find<VideoCard>()) return;
    VideoCard* card = nullptr;
    world.Build([&] {
        card = &kit::LayerRoot(*Camera::Main()->Subject, "VideoCard", Layer::Host).Add<VideoCard>();
        card->mOnEnd = std::move(onEnd);
        card->Build();
    });
    App().Suspend(card->GetNode());
}

void VideoCard::Build() {
    kit::Backdrop(GetNode());
    const kit::DialogParts dialog = kit::Dialog(GetNode(), {880, 1080}, Text::VideoCardTitle);
    dialog.Close->OnClick.Add(*this, [this] { End(false); });

    mHalo = &kit::Halo(dialog.Body, {0, 170}, 520);
    kit::Picture(dialog.Body, "box_0", {0, 180});
    kit::Words(dialog.Body, Text::VideoCardWait, kit::kOnSheet, {0, -110}, {740, 130});
    mBar = kit::Bar(dialog.Body, Face::Amber, {-60, -235}, {560, 56});
    Node& disc = kit::Shape(dialog.Body, "circle", kit::kInk, {285, -235}, Vec2{104})->GetNode();
    mCount = kit::Caption(disc, "", kit::kOnDark.Sized(64), kit::kCentre, Vec2{104});
    kit::Words(dialog.Body, Text::VideoCardWarning, kit::kOnSheet.Sized(38), {0, -355}, {740, 110});
}

void VideoCard::OnUpdate() {
    mElapsed += App().DeltaTime();
    if (mElapsed >= kDuration) return End(true);
    // Rounding up keeps 0 off the card: at 0.5 s the 2.5 s left show as 3, at 2.2 s the 0.8 s left
    // show as 1.
    mCount->Text = fmt::format("{:.0f}", std::ceil(kDuration - mElapsed));
    mBar->SetValue(mElapsed / kDuration);
    mHalo->Rotation = kHaloSpeed * mElapsed;
}

// The game is resumed before the callback runs, so what it starts meets a game that is going
// again. The exchange empties the slot, which leaves nothing to report twice.
void VideoCard::End(bool watched) {
    GetNode().SetActive(false).Destroy();
    App().Resume();
    Call(std::exchange(mOnEnd, {}), watched);
}

}  // namespace quintrel
