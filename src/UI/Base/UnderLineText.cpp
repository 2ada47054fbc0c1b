/*
 * Adds a stretched line image under the label at the start, then refreshes the label's width and
 * the line's colour on each update.
 */
#include "UI/Base/UnderLineText.h"

namespace quintrel {

void UnderLineText::OnStart() {
    if (!autoLink) return;
    const float height = LineSprite->Size.y;
    // The width of 0 is added to the stretch between the anchors, so the line follows the label.
    Node& line = linkText->GetNode().AddChild("Underline", {0, FixHeight - height}, {0, height});
    line.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::BottomLeft);
    UnderlineImage = &line.Add<Image>(LineSprite);
    UnderlineImage->Tint = LineColor;
}

void UnderLineText::OnUpdate() {
    linkText->GetNode().SetWidth(linkText->PreferredSize().x);
    if (UnderlineImage) UnderlineImage->Tint = LineColor;
}

}  // namespace quintrel
