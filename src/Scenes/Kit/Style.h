// The colours, text styles, curves and drawing order that all screens share.
#pragma once

#include "Engine/Animation/Curve.h"

namespace quintrel {

/// A button's colour: green to go on, amber for rewards, blue for tools, plum for the rest.
enum class Face { Green, Amber, Blue, Plum, Red, Grey };

/// The sorting order of each kind of screen, back to front. Screens of one layer are drawn in the
/// order in which they were built. The loading screen sets its own: above all, then just below Home.
enum class Layer {
    Board = 0,
    Game = 100,
    LevelEnd = 200,
    Home = 300,
    Room = 320,
    /// Screens that cover the home screen or a room: the calendar, the map.
    Page = 340,
    Reward = 360,
    Shop = 380,
    Dialog = 400,
    /// What opens over a dialog.
    Popup = 420,
    Effects = 450,
    Finger = 470,
    Banner = 480,
    Toast = 500,
    AdOverlay = 520,
    Console = 700,
    /// What the host lays over the stopped game.
    Host = 800,
};

struct TextStyle {
    float Size = 48;
    Color Fill = kWhite;
    /// Transparent for none.
    Color Edge = kClear;

    constexpr TextStyle Sized(float size) const { return {size, Fill, Edge}; }
    constexpr TextStyle Filled(Color fill) const { return {Size, fill, Edge}; }
    constexpr TextStyle Edged(Color edge) const { return {Size, Fill, edge}; }
};

namespace kit {

inline constexpr Color kNight = Color::Hex(0x1B1150);
inline constexpr Color kInk = Color::Hex(0x43307E);
inline constexpr Color kSand = Color::Hex(0xF0E2CC);
inline constexpr Color kGold = Color::Hex(0xFFD24A);
inline constexpr Color kLilac = Color::Hex(0xC9C2FF);
/// Lies between a dialog and the screen behind it.
inline constexpr Color kShade = Color::Hex(0x07051A, 0.82f);

/// White with a dark edge.
inline constexpr TextStyle kTitle{76, kWhite, Color::Hex(0x2E2178)};
/// On the night sky, or over the shade.
inline constexpr TextStyle kOnDark{48, kWhite, kNight};
/// On a dialog's cream sheet.
inline constexpr TextStyle kOnSheet{52, kInk};

/// The dark tone of a face: the edge of the text on it.
Color EdgeOf(Face face);

/// Overshoots a little and settles.
Curve PopCurve();
/// Goes 0, 1, 0: for bounces, pulses and swings.
Curve ThereAndBackCurve();

}  // namespace kit
}  // namespace quintrel
