// The card on which a skin is shown, in the shop and when it is revealed.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace quintrel {

/// A background's preview fills it exactly.
inline constexpr Vec2 kSkinCardSize{220, 300};
/// The shop's cells show the card this much larger. The previews' art says so (data-drawn), so that their
/// page is held as sharp as the cells draw it.
inline constexpr float kCellCardScale = 1.34f;

/// The plain face behind a tube or balls.
CanvasGroup* AddCardFace(Node& card);
CanvasGroup* AddCardRim(Node& card, Color color);
/// Four images in a square, for a ball skin's first colours.
std::vector<Image*> AddCardBalls(Node& parent);

/// One cell of the shop's lists.
void BuildSkinCell(Node& cell);

}  // namespace quintrel
