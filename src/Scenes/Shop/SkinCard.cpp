/*
 * Builds the parts of a skin card and, from them, a whole cell of the shop. AddCardFace,
 * AddCardRim and AddCardBalls are shared with the reveal and return what the caller must keep to
 * fade or fill them. BuildSkinCell stacks the pictures, the equipped mark and the lock, and stores
 * the pointers in the cell's SkinItem. Pictures that depend on the skin start with an empty
 * sprite.
 */
#include "Scenes/Shop/SkinCard.h"

#include "UI/Shop/SkinItem.h"

namespace quintrel {
namespace {

/// What a locked skin asks for stands across the card's lower edge.
constexpr Vec2 kFooter{0, -180};
// Centred at -180, it spans -236 to -124 and so straddles the card's lower edge at 10 - 402 / 2 =
// -191, yet stays inside a cell 480 high.
constexpr Vec2 kFooterSize{256, 112};

Image* AddEmptyPicture(CanvasGroup* group) {
    return kit::Picture(group->GetNode(), Sprite{});
}

// The order is the stacking: face, theme, tube, balls, shade, and the rim over them all.
void AddPictures(Node& card, SkinItem& item) {
    item.BottomBgGroup = AddCardFace(card);
    item.BgGroup = kit::Group(card, "Theme");
    item.Content = AddEmptyPicture(item.BgGroup);
    item.TubeGroup = kit::Group(card, "Tube");
    item.TubeImg = AddEmptyPicture(item.TubeGroup);
    item.TubeImg->GetNode().SetScale(0.92f);
    item.BallGroup = kit::Group(card, "Balls");
    item.BallImgList = AddCardBalls(item.BallGroup->GetNode());
    item.Shadow = kit::Picture(card, "card_shade");
    item.BorderGroup = AddCardRim(card, Color::Hex(0x7B6BF0));
}

void AddEquippedMark(Node& card, SkinItem& item) {
    item.SubSelectGroup = kit::Group(card, "Mark");
    item.SelectGroup = AddCardRim(item.SubSelectGroup->GetNode(), Color::Hex(0x6BE04A));
    item.SelectGroup->GetNode().Name = "Equipped";
    // Half the card less 16 is (94, 134), the upper right corner. As a child of the rim, the mark
    // fades with it.
    kit::Picture(item.SelectGroup->GetNode(), "mark_yes", kSkinCardSize / 2.0f - 16.0f, {64, 64});
}

void AddLock(Node& cell, SkinItem& item) {
    item.LockGroup = kit::Group(cell, "Lock");
    Node& lock = item.LockGroup->GetNode();
    // The group is on the icon alone, so the padlock can fade while the condition below it stays.
    item.CompleteGroup = &kit::Picture(lock, "icon_lock", {0, 20})->GetNode().Add<CanvasGroup>();

    item.LimitGroup = kit::Group(lock, "Limit");
    Node& plate =
        kit::Shape(item.LimitGroup->GetNode(), "pill", Color::Hex(0x4A3BB8), kFooter, {256, 76})->GetNode();
    item.LevelLimitText = kit::Words(plate, Text::SkinLevel, TextStyle{42}, kit::kCentre, {228, 68});

    // Limit, video and coin groups all stand at kFooter, one on top of another, so only one of
    // them should be visible at a time.
    item.ADCollectGroup = kit::Group(lock, "ForVideo");
    item.ADCollectBtn = kit::IconButton(item.ADCollectGroup->GetNode(), "Watch", Face::Amber, "icon_video",
                                        kFooter, kFooterSize);

    item.CoinCollectGroup = kit::Group(lock, "ForCoins");
    item.CoinCollectBtn =
        kit::BlankButton(item.CoinCollectGroup->GetNode(), "Buy", Face::Green, kFooter, kFooterSize);
    kit::Picture(*item.CoinCollectBtn->Face, "coin", {-74, 5}, {66, 66});
    // The words span -39 to 111 and the coin ends at -41, so a longer price has no room to grow
    // leftwards.
    item.CoinText = kit::Caption(*item.CoinCollectBtn->Face, {},
                                 TextStyle{52, kWhite, kit::EdgeOf(Face::Green)}, {36, 5}, {150, 76});
}

}  // namespace

CanvasGroup* AddCardFace(Node& card) {
    return &kit::Picture(card, "card_face")->GetNode().Add<CanvasGroup>();
}

CanvasGroup* AddCardRim(Node& card, Color color) {
    Image* rim = kit::Shape(card, "card_rim", color);
    // Its middle is clear, and the list scrolls a page of cards every frame.
    rim->FillCentre = false;
    return &rim->GetNode().Add<CanvasGroup>();
}

std::vector<Image*> AddCardBalls(Node& parent) {
    std::vector<Image*> balls;
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // Upper left, upper right, lower left, lower right: the place in the vector decides which
        // corner a ball's picture gets.
        balls.push_back(kit::Picture(parent, Sprite{}, corner * 48.0f));
        balls.back()->GetNode().SetScale(0.76f);
    }
    return balls;
}

void BuildSkinCell(Node& cell) {
    auto& item = cell.Add<SkinItem>();
    item.SelectBtn = kit::TapArea(cell, "Select", {0, 10}, kSkinCardSize * kCellCardScale);
    Node& card = item.SelectBtn->Face->AddChild("Card", kit::kCentre, kSkinCardSize).SetScale(kCellCardScale);
    AddPictures(card, item);
    AddEquippedMark(card, item);
    // On the cell and not on the card, so the lock keeps its own scale and its buttons lie over
    // the tap area.
    AddLock(cell, item);
}

}  // namespace quintrel
