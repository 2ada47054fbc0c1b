/*
 * Builds the home screen: a backdrop with swaying tubes, the logo, and the buttons. The builders
 * create nodes and record the parts that the behaviour needs in UIMainPanel. They also write the
 * motion as clips, keyed on the nodes they have just made. The tubes sway by themselves; the
 * logo's animations and the entrance are only registered under names here. Background, logo and
 * buttons are added in that order.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "GameFlow/GameInit.h"
#include "Scenes/Home/Home.h"
#include "Scenes/Kit/Logo.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"

namespace quintrel {
namespace {

/// Where each letter of the logo stands.
constexpr std::array kLetterX{-310.0f, -176.0f, -94.0f, -11.0f, 89.0f, 171.0f, 270.0f, 355.0f};
// The tubes, the letters and the glint share this round. It must outlast the longest of them, the
// third tube's sway, which ends at 3.8.
constexpr float kIdleRound = 4;
constexpr Vec2 kPlaySize{620, 200};
constexpr Vec2 kSideButtonSize{156, 160};

/// Keeps its label on today's day of the month.
class TodayNumber : public Component {
    // Read anew at each update, so the number changes at midnight even while the screen stays
    // open.
    void OnUpdate() override { GetNode().Get<Label>()->Text = std::to_string(App().GetClock().Now().Day()); }
};

Animator* AddBackground(Node& root, HomeLayout layout) {
    Node& background = kit::Group(root, "Background")->GetNode();
    kit::Backdrop(background, layout == HomeLayout::First ? "Texture/theme_night" : "Texture/home_village");

    // The tubes start at 0, 0.5 and 1 second. Each swings about its own height, because the middle
    // one stands higher than the others.
    Clip sway;
    float start = 0;
    for (Node* tube : kit::LogoTubes(background)) {
        const float y = tube->AnchoredPosition.y;
        sway.Key(*tube, Property::Y, {{start, y}, {start + 1.4f, y + 16}, {start + 2.8f, y}});
        start += 0.5f;
    }
    // Finds the group by the name that LogoTubes gives it. The sway has an animator of its own, so
    // the fade returned below can play without stopping it.
    background.Find("Tubes")->Add<Animator>().AddLoop("Sway", sway.Lasting(kIdleRound)).DefaultState = "Sway";
    return &background.Add<Animator>().AddState("showBgFade",
                                                Clip().Key(background, Property::Alpha, {{0, 0}, {0.4f, 1}}));
}

/// The letters drop in one after another and bounce; at rest a wave runs through them now and then.
Skeleton* AddLetters(Node& logo) {
    auto& skeleton = logo.AddChild("Letters").Add<Skeleton>();
    Clip show, idle;
    for (int i = 0; i < Count(kLetterX); ++i) {
        // One name serves the bone, the slot and the sprite, so the atlas needs logo_0 to logo_7,
        // one for each entry of kLetterX.
        const std::string name = fmt::format("logo_{}", i);
        Node& letter = skeleton.AddBone(name, {kLetterX[i], 0});
        Node& picture = skeleton.AddSlot(name, letter, kit::LogoArt(name)).GetNode();
        const float t = 0.09f * static_cast<float>(i);
        // The picture fades while its bone moves and squashes. The last letter, with t at 0.63,
        // lands at 0.91 and has its full shape back at 1.38.
        show.Key(picture, Property::Alpha, {{t, 0}, {t + 0.12f, 1}})
            .Track(letter, Property::Y,
                   Curve({{t, 260}, {t + 0.28f, 0, -1800, 500}, {t + 0.58f, 0, -500, 0}}))
            .Key(letter, Property::ScaleY,
                 {{t + 0.2f, 1.1f}, {t + 0.3f, 0.78f}, {t + 0.45f, 1.06f}, {t + 0.75f, 1}});
        // Each letter hops 18 up and back in 0.6 seconds. The last is down at 2.73, and the rest
        // of the round is still.
        idle.Key(letter, Property::Y, {{t + 1.5f, 0}, {t + 1.8f, 18}, {t + 2.1f, 0}});
    }
    skeleton.AddAnimation("Show", show);
    skeleton.AddAnimation("Idle", idle.Lasting(kIdleRound));
    return &skeleton;
}

Animator* AddShine(Node& logo) {
    Image* glint = kit::Picture(logo, "fx_spark", {0, 44}, {150, 150});
    glint->Look = Material::Additive;
    // Hidden until the loop is played. The sweep takes one second and ends at scale 0, so nothing
    // shows for the other three.
    Node& node = glint->GetNode().SetScale(0);
    Clip sweep;
    sweep.Key(node, Property::X, {{0, -400}, {1, 400}})
        .Key(node, Property::Scale, {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}})
        .Key(node, Property::Rotation, {{0, 0}, {1, -180}});
    return &node.Add<Animator>().AddLoop("shuaguang_ani", sweep.Lasting(kIdleRound));
}

void AddLogo(Node& root, UIMainPanel& home) {
    Node& logo = root.AddChild("Logo").SetAnchor(GameInit::kLogoAnchor);
    home.LogoSkeleton = AddLetters(logo);
    home.ShuaGuangAnimator = AddShine(logo);
    home.LogoFx = kit::Effect(logo, "Twinkles", {kit::Twinkles(kit::kGold, {860, 280}, 4)});
}

void AddDailyButton(Node& holder, UIMainPanel& home) {
    home.DailyBtn =
        kit::IconButton(holder, "Daily", Face::Blue, "icon_calendar", kit::kCentre, kSideButtonSize);
    Node& face = *home.DailyBtn->Face;
    kit::Caption(face, {}, kit::kOnSheet.Sized(46), {0, -6}, {80, 60})->GetNode().Add<TodayNumber>();
    home.ChanllengePoint = &kit::Picture(face, "badge", {62, 66}, {52, 52})->GetNode().Add<CanvasGroup>();
    // Picture names a node after its sprite, so this replaces that name.
    home.ChanllengePoint->GetNode().Name = "NewDay";
}

/// Each button has a holder of its own, which is what the entrance pops in.
Animator* AddButtons(Node& root, UIMainPanel& home) {
    constexpr float kRowY = -610;
    Clip entrance;
    // Adds a holder and its pop to the shared clip. The entrance scales the holder, not the button
    // inside it.
    const auto holder = [&entrance](Node& parent, Vec2 position, float delay) -> Node& {
        Node& node = parent.AddChild("Holder", position);
        kit::PopIn(entrance, node, delay);
        return node;
    };

    Node& top = holder(kit::SafeArea(root), {100, -120}, 1.8f).SetAnchor(Anchor::TopLeft);
    home.SettingBtn = kit::IconButton(top, "Settings", Face::Plum, "icon_settings", kit::kCentre);
    AddDailyButton(holder(root, {-430, kRowY}, 1.9f), home);
    home.SkinBtn = kit::IconButton(holder(root, {430, kRowY}, 1.9f), "Skins", Face::Blue, "icon_skins",
                                   kit::kCentre, kSideButtonSize);
    home.Rooms = kit::RoomsButton(holder(root, {0, kRowY}, 2.0f), kit::kCentre);

    // The screen moves Play between two places, of which this origin makes the lower one the row's middle.
    Node& origin = root.AddChild("PlayOrigin", Vec2{0, kRowY} - UIMainPanel::kPlayAlone);
    // The origin has kPlayAlone taken off, so at that position the button lands at exactly (0,
    // kRowY).
    home.PlayBtn =
        kit::Button(origin, "Play", Face::Green, Text::LevelLabel, UIMainPanel::kPlayAlone, kPlaySize);
    home.StartText = kit::WordsOf(home.PlayBtn);
    home.PlayFx = kit::Effect(home.PlayBtn->GetNode(), "Glow", {kit::Twinkles(kWhite, kPlaySize, 3)});
    kit::PopIn(entrance, home.PlayBtn->GetNode(), 2.1f);
    // Comes last, once every pop is in the clip.
    return &root.Add<Animator>().AddState("showFromLoading", entrance);
}

}  // namespace

UIMainPanel* BuildHomeScreen(Node& canvas, HomeLayout layout) {
    auto& home = kit::Screen<UIMainPanel>(canvas, "MainPanel", Layer::Home);
    home.MainBgAnimator = AddBackground(home.GetNode(), layout);
    AddLogo(home.GetNode(), home);
    home.MainAnimator = AddButtons(home.GetNode(), home);
    return &home;
}

}  // namespace quintrel
