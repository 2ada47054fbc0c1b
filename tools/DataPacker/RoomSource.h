// A room as the artist writes it (room.svg and room.json), and what the game gets of it: a tree of scene
// objects and a list of locks. docs/rooms.md describes all four.
#pragma once

#include <nlohmann/json.hpp>

#include "Packer/SvgLayers.h"

namespace quintrel {

struct RoomSource {
    /// Enough for every screen from 3:4 to 9:20.
    static constexpr Vec2 kSize{1440, 2400};
    /// The bundle of particle sprites that all rooms depend on.
    static constexpr std::string_view kEffectAtlas = "room_effects.atlas";

    /// From its room.json. Refuses a room that the game could not show or the player could not finish.
    static Result<RoomSource> Read(const Path& planFile, std::set<Path>& alsoRead);

    std::string AtlasName() const { return Name + ".atlas"; }

    /// That of its folder.
    std::string Name;
    SvgDocument Drawing;
    std::vector<SvgSprite> Sprites;
    nlohmann::json Tree;
    nlohmann::json Locks;

    // In the drawing's units

    /// What the map picture shows.
    Rect MapArea;
    std::vector<Vec2> Buttons;
    /// The layers that are there from the start.
    std::vector<std::string> BareLayers;
};

/// Of a map picture, in pixels.
inline constexpr Vec2i kMapPictureSize{800, 520};

}  // namespace quintrel
