/*
 * Assembles ready-made node trees for coins, reward boxes, the rooms button and the month's bar.
 * Coins, RoomsButton and MonthBar each attach a component to the tree they build and store
 * pointers to its labels, pictures and groups in that component's fields. Box art comes from
 * BoxPicture, which turns a BoxKind into a sprite name. PopIn stands apart: it adds keys to a clip
 * that the caller owns.
 */
#include "Scenes/Kit/Prizes.h"

#include "Data/GlobalData.h"
#include "Scenes/Kit/Sparkle.h"
#include "UI/BoxKind.h"

namespace quintrel::kit {
namespace {

// The enum's number is part of the sprite name, so kind 2 when open gives "box_2_open".
// Renumbering BoxKind changes which picture each kind gets.
Sprite BoxPicture(BoxKind kind, bool open) {
    return Art(fmt::format("box_{}{}", static_cast<int>(kind), open ? "_open" : ""));
}

/// A gleam that crosses the face now and then, and a box that hops after it.
Animator* AddIdleMotion(Node& face, Node& shine, Node& box) {
    // Keeps the gleam's centre 90 short of either edge: on a face 620 wide it runs from -220 to
    // 220.
    const float reach = face.Size().x / 2 - 90;
    // The box starts to rock at 1 s, after the gleam has faded out at 0.8 s. Nothing moves from
    // 1.55 s to 3.5 s, which makes the pause between two rounds.
    return &face.Add<Animator>().AddLoop(
        "Idle", Clip()
                    .Key(shine, Property::X, {{0, -reach}, {0.8f, reach}})
                    .Key(shine, Property::Alpha, {{0, 0}, {0.25f, 0.8f}, {0.55f, 0.8f}, {0.8f, 0}})
                    .Key(box, Property::Rotation, {{1, 0}, {1.1f, 8}, {1.25f, -7}, {1.4f, 4}, {1.55f, 0}})
                    .Lasting(3.5f));
}

DailyBoxReward* AddMonthBox(Node& bar, BoxKind kind, float x) {
    Node& root = bar.AddChild("MonthBox", {x, 0});
    auto& box = root.Add<DailyBoxReward>();
    box.BoxImg = Pictures(root, {BoxPicture(kind, false), BoxPicture(kind, true)}, {0, 14});
    box.BoxImg->GetNode().SetScale(0.42f);
    box.ItemLabel = Caption(root, {}, kOnDark.Sized(40), {0, -74}, {110, 56});
    box.CompleteImg = Pictures(root, {Art("mark_yes")}, {0, -66});
    box.CompleteImg->GetNode().SetScale(0.62f);
    return &box;
}

}  // namespace

CustomText* Banner(Node& parent, int textId, Vec2 position) {
    Node& ribbon = Picture(parent, "title_banner", position)->GetNode();
    return Words(ribbon, textId, kOnBanner, kBannerWordsPlace, kBannerWordsSize);
}

std::vector<int> PraiseTexts() {
    return {Text::PraiseBrilliant, Text::PraiseWellDone,  Text::PraiseAmazing,
            Text::PraiseSuperb,    Text::PraiseExcellent, Text::PraiseFantastic};
}

std::vector<Sprite> BoxPictures(bool open) {
    std::vector<Sprite> pictures;
    // Counts on BoxKind running from 0 without gaps and on Room being its last value; a kind added
    // after Room would be left out.
    for (int kind = 0; kind <= static_cast<int>(BoxKind::Room); ++kind) {
        pictures.push_back(BoxPicture(static_cast<BoxKind>(kind), open));
    }
    return pictures;
}

Clip& PopIn(Clip& clip, Node& node, float delay) {
    // The group must already be on the node when this runs, or only the scale is keyed. With a
    // delay of 0.25 the node is opaque at 0.40, largest at 0.47 and at rest at 0.67.
    if (node.Get<CanvasGroup>()) clip.Key(node, Property::Alpha, {{delay, 0}, {delay + 0.15f, 1}});
    return clip.Key(node, Property::Scale, {{delay, 0}, {delay + 0.22f, 1.08f}, {delay + 0.42f, 1}});
}

CoinCounter* Coins(Node& parent) {
    Node& pill = Picture(parent, "bar_track", {200, -90}, {280, 80})->GetNode().SetAnchor(Anchor::TopLeft);
    pill.Name = "CoinCounter";
    auto& counter = pill.Add<CoinCounter>();
    // The group sits on the pill itself, so the track, the amount and the coin fade together.
    counter.CoinGroup = &pill.Add<CanvasGroup>();
    counter.CoinLabel = Caption(pill, "0", kOnDark, {28, 0}, {180, 66});
    counter.CoinLabel->Wrap = false;
    counter.CoinEnd = &Picture(pill, "coin", {-112, 0})->GetNode();
    return &counter;
}

RoomEntry* RoomsButton(Node& parent, Vec2 position, Vec2 size) {
    constexpr float kBoxRoom = 150, kBadgeRoom = 70;
    quintrel::Button* button = TapArea(parent, "Rooms", position, size);
    Node& face = *button->Face;
    auto& entry = button->GetNode().Add<RoomEntry>();
    entry.RoomBtn = button;
    // This list and the one for RoomBoxImage both put the open look first and the locked look
    // second, so the same index suits both.
    entry.RoomBtnBg = Pictures(face, {Art("button", Face::Amber), Art("button", Face::Grey)}, kCentre, size);
    entry.RoomSaoGuang = &Picture(face, "shine", {0, 6}, {120, size.y - 30})->GetNode();
    entry.RoomBoxImage = Pictures(face, {BoxPicture(BoxKind::Room, false), Art("icon_lock")},
                                  {(kBoxRoom - size.x) / 2 + 16, 10}, {136, 120});
    entry.RoomBoxImage->ImageComponent().PreserveAspect = true;
    // Needs RoomSaoGuang and RoomBoxImage to be set already, since both are dereferenced here.
    entry.RoomBtnAnimator = AddIdleMotion(face, *entry.RoomSaoGuang, entry.RoomBoxImage->GetNode());

    // Lays the text out to the right of the box. At a width of 620, x is 67 and width is 422, so
    // the text spans -144 to 278, while the box picture ends at -151. The title gives up another
    // 70 for the badge.
    const float x = kBoxRoom / 2 - 8, width = size.x - kBoxRoom - 48;
    entry.RoomTitle = Words(face, 0, kTitle.Sized(54), {x, 42}, {width - kBadgeRoom, 76});
    entry.RoomProgressGroup = Group(face, "Progress");
    entry.RoomProgress = Bar(entry.RoomProgressGroup->GetNode(), Face::Green, {x, -28}, {width, 56});
    entry.RoomProgressLabel =
        Caption(entry.RoomProgress->GetNode(), {}, kOnDark.Sized(36), kCentre, {width, 52});
    // Takes the same strip below the title as the progress group, so the two are alternatives;
    // separate groups let each be shown or hidden whole.
    entry.RoomLockGroup = Group(face, "Locked");
    Words(entry.RoomLockGroup->GetNode(), Text::LevelLabel, {42, kWhite, EdgeOf(Face::Grey)}, {x, -26},
          {width, 60})
        ->CurParams = {GlobalData::RoomUnlockLevel};

    // The badge and the twinkles share this point: {290, 81} for the default size.
    const Vec2 corner = size / 2.0f - Vec2{20, 14};
    const BadgeParts badge = Badge(face, corner);
    entry.RoomTipGroup = badge.Group;
    entry.RoomTipLabel = badge.Count;
    entry.TipFx = Effect(face, "Twinkles", {Twinkles(kGold, {130, 130}, 4)}, corner);
    return &entry;
}

RewardSlider* MonthBar(Node& parent, Vec2 position) {
    constexpr Vec2 kSize{790, 64};
    Slider* bar = Bar(parent, Face::Green, position - Vec2{20, 0}, kSize);
    Node& track = bar->GetNode();
    auto& month = track.Add<RewardSlider>();
    month.CurSlider = bar;
    month.RewardLabel = Caption(track, {}, kOnDark.Sized(40), {100 - kSize.x / 2, 0}, {160, 56});
    for (int box = 0; box < MonthBox::kCount; ++box) {
        // The last box is pinned near the bar's end, whatever its day; the others stand where the
        // slider would be on their day out of 31. Shares are measured from the left end and x from
        // the middle, so 0.97 becomes 0.47 * 790, about 371.
        const float share =
            box == MonthBox::kCount - 1 ? 0.97f : month.GetSliderValue(MonthBox::DaysFor(box, 0), 31);
        month.DailyBoxRewardList.push_back(AddMonthBox(track, MonthBox::Kind(box), (share - 0.5f) * kSize.x));
    }
    return &month;
}

}  // namespace quintrel::kit
