// The rewarded-video exchange that every screen uses:
//
//     RewardedVideo::Offer(*this, {"Coin"}, [this](bool watched) { if (watched) PayCoins(); });
//
// The toast, the analytics of the request and of its success, and the report to the game manager are
// all in here. The handler only grants the reward.
#pragma once

#include "Engine/Core/Entity.h"
#include "Engine/Core/Types.h"

namespace quintrel::RewardedVideo {

/// Where a video is offered, as analytics names it. A skin has two names: {"Skin", "Theme"}.
using Placements = std::vector<std::string>;
/// Runs at most once for a request, and never when the host does not answer, a later request has
/// replaced this one, or its owner has died.
using Handler = std::function<void(bool watched)>;

/// Whether the request itself is logged. Its success always is.
enum class LogRequest { Yes, No };

/// Asks for a video. False, after the no-video toast, when the host has none.
bool Offer(const Entity& owner, Placements placements, Handler onFinish, LogRequest log = LogRequest::Yes);

// The two halves of Offer, for a screen that does something between them.

/// False, after the no-video toast, when the host has no video or the offer is not `allowed`.
bool CheckReady(bool allowed = true);
void Request(const Entity& owner, Placements placements, Handler onFinish, LogRequest log = LogRequest::Yes);

}  // namespace quintrel::RewardedVideo
