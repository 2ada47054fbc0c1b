// The base of a recycling list's cells. A cell overrides ScrollCellIndex, calls this one first, and then
// draws the row: `if (auto* skin = ContentAs<const SkinData*>()) ...`.
#pragma once

#include <any>

#include "Engine/Ui/Layout.h"

namespace quintrel {

class ScrollIndexCallbackBase : public Component {
public:
    /// The id of the row on show.
    std::string UniqueID;
    /// The template that it was made from, and so the pool that it goes back to.
    std::string TemplateName;
    /// Each binding names the object after its row: "Skin Cell 7".
    bool IsUpdateObjectName = true;

    virtual void ScrollCellIndex(int idx, const std::any& content);

    int GetIndexID() const { return mIndexID; }
    const std::any& GetContent() const { return mContent; }
    /// Null when the content is of another type.
    template <class Pointer>
    Pointer ContentAs() const {
        const auto* content = std::any_cast<Pointer>(&mContent);
        return content ? *content : Pointer{};
    }

    void SetLayoutElementPreferredWidth(float value) const { Element().Preferred.x = value; }
    void SetLayoutElementPreferredHeight(float value) const { Element().Preferred.y = value; }

private:
    LayoutElement& Element() const { return GetNode().GetOrAdd<LayoutElement>(); }

    int mIndexID = 0;
    std::any mContent;
};

}  // namespace quintrel
