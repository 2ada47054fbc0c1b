// The kit's screens and dialogs.
#include "Engine/Core/Application.h"
#include "Engine/Services/Resources.h"
#include "Scenes/Kit/Kit.h"
#include "UI/Base/PosChange.h"

namespace quintrel::kit {
namespace {

// The 158 leaves room for the title, which is 120 high and centred 82 below the frame's top, and
// so ends at 142.
constexpr Insets kSheetMargins{30, 158, 30, 42};

/// Keeps an image just large enough to cover its parent.
class CoverParent : public Component {
    // Takes the larger of the two ratios, so one side fits exactly and the other overhangs. A
    // picture of 1000 x 2000 in a parent of 1200 x 1800 has ratios 1.2 and 0.9, and becomes 1200 x
    // 2400. The node needs an Image and a parent.
    void OnLayout() override {
        const Vec2 picture = GetNode().Get<Image>()->PreferredSize();
        // A picture without a width would be divided by below; the node keeps its size instead.
        if (picture.x <= 0) return;
        const Vec2 needed = GetNode().Parent()->Size() / picture;
        GetNode().SetSize(picture * std::max(needed.x, needed.y));
    }
};

}  // namespace

Node& Fill(Node& parent, std::string name, Insets margins) {
    return parent.AddChild(std::move(name)).Stretch(margins);
}

CanvasGroup* Group(Node& parent, std::string name) {
    return &Fill(parent, std::move(name)).Add<CanvasGroup>();
}

Node& LayerRoot(Node& canvas, std::string name, Layer layer) {
    Node& root = Group(canvas, std::move(name))->GetNode();
    // The enum's value is the sorting order itself, so the gaps between Layer's numbers leave room
    // for orders in between.
    root.Add<Canvas>(static_cast<int>(layer));
    return root;
}

Node& SafeArea(Node& parent) {
    Node& area = Fill(parent, "SafeArea");
    area.Add<PosChange>().Type = PosChange::Kind::LowerTop;
    return area;
}

CanvasGroup* Shade(Node& parent, Color color) {
    CanvasGroup* group = Group(parent, "Shade");
    auto& fill = group->GetNode().Add<ColorFill>(color);
    fill.RaycastTarget = true;
    fill.IsShade = true;
    return group;
}

Image* Backdrop(Node& parent, std::string_view path) {
    Image* image = Picture(parent, App().GetResources().LoadSprite(path));
    image->RaycastTarget = true;
    image->GetNode().Add<CoverParent>();
    return image;
}

DialogParts Dialog(Node& parent, Vec2 size, int titleId) {
    Image* frame = Picture(parent, "dialog_frame", kCentre, size);
    frame->RaycastTarget = true;
    Node& root = frame->GetNode();
    Node& sheet = Picture(root, "dialog_sheet")->GetNode().Stretch(kSheetMargins);

    // At a width of 900 the title gets 680, which leaves 110 free on either side for the close
    // button.
    CustomText* title = Words(root, titleId, kTitle.Sized(68), {0, -82}, {size.x - 220, 120});
    // Changes what the offset is measured from: -82 now counts down from the frame's top edge,
    // whatever the dialog's height.
    title->GetNode().SetAnchor(Anchor::Top);
    quintrel::Button* close = CloseButton(root, {-36, -30});
    close->GetNode().SetAnchor(Anchor::TopRight);
    return {root, sheet, title, close};
}

DialogParts Dialog(DialogView& view, Vec2 size, int titleId) {
    // The shade is built before the main group so that it lies behind the dialog, and the two can
    // fade separately.
    view.MaskGroup = Shade(view.GetNode());
    view.MainGroup = Group(view.GetNode(), "Main");
    DialogParts parts = Dialog(view.MainGroup->GetNode(), size, titleId);
    // Frame is a reference, so this points at the node itself and stays valid after the local
    // parts is gone.
    view.DialogTran = &parts.Frame;
    view.DialogTranCurve = PopCurve();
    return parts;
}

}  // namespace quintrel::kit
