// The skin shop, the coin offer that it opens, and the reveal of a new skin.
#pragma once

#include "UI/Shop/UIAddCoinPanel.h"
#include "UI/Shop/UINewSkinPanel.h"
#include "UI/Shop/UISkinPanel.h"

namespace quintrel {

UISkinPanel* BuildSkinShop(Node& canvas);
UIAddCoinPanel* BuildCoinOffer(Node& canvas);
UINewSkinPanel* BuildNewSkinReveal(Node& canvas);

}  // namespace quintrel
