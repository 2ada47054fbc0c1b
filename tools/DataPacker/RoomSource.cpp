/*
 * Reads a room's drawing and plan, and works out its scene tree, locks, buttons and map area.
 * RoomSource::Read cuts the drawing into layers, loads the shared presets, and then lets a
 * Furnisher follow the plan and write straight into the room. Where the plan is wrong, the helpers
 * throw a Mistake or a JSON exception; they must run inside UseJson, which turns both into
 * refusals. Positions keep the drawing's units, with y down, until they are written to the tree or
 * the locks.
 */
#include "DataPacker/RoomSource.h"

#include "Bundles/RoomFormat.h"

namespace quintrel {
namespace {

using Json = nlohmann::json;
using namespace RoomFormat;

/// On every shape of screen, a button in here is clear of the bars, and the zoom to it stays in the room.
constexpr Rect kButtonArea{{300, 640}, {1140, 1820}};
// The least distance between the centres of two buttons, in the drawing's units; exactly 170 is
// still allowed.
constexpr float kButtonGap = 170;

/// A mistake in room.json. It never leaves this file; `Near` is a word to find its line by.
struct Mistake {
    // Near is looked up with quotes around it, so it should be a whole key or string of the file,
    // not a part of one. Reason is the message shown.
    std::string Near, Reason;
};

// A missing or non-numeric element throws a JSON exception, which UseJson reports; elements after
// the second are ignored.
Vec2 PointOf(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

/// From a step in the drawing to one in the scene, where y is up.
Json SceneStep(Vec2 step) {
    return {step.x / kPixelsPerUnit, -step.y / kPixelsPerUnit};
}

// Optional keys are read with defaults, so without this check a misspelt key would have no effect
// and nobody would be told.
void AllowOnly(const Json& object, const std::set<std::string_view>& keys) {
    for (const auto& [key, value] : object.items()) {
        if (!keys.contains(key))
            throw Mistake{key, fmt::format("'{}' is none of {}", key, fmt::join(keys, ", "))};
    }
}

// Searches depth first, beginning with the object itself, and returns the first match. The pointer
// leads into the tree, so it must not be kept while objects are added to the array that holds its
// target.
Json* FindObject(Json& object, const std::string& name) {
    if (object.at("name") == name) return &object;
    if (!object.contains("children")) return nullptr;
    for (Json& child : object["children"]) {
        if (Json* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

// Positions are relative to the parent's pivot: a pivot at 700, 900 under a parent at 720, 1200 is
// a step of -20, -300, which SceneStep turns into a little left and well up. Parts are placed in
// the same way, against this layer's pivot.
Json ObjectOf(const SvgLayer& layer, Vec2 parentPivot) {
    Json object{{"name", layer.Id}, {"position", SceneStep(layer.Pivot - parentPivot)}};
    for (const SvgLayer& part : layer.Parts) object["children"].push_back(ObjectOf(part, layer.Pivot));
    if (!layer.Parts.empty()) return object;
    // The picture hangs in a child of its own, offset from the pivot to the centre of its area, so
    // that moving the parent object acts about the pivot. A layer with parts gets no such child,
    // as its parts carry the pictures.
    object["children"].push_back({{"name", layer.Id + " picture"},
                                  {"position", SceneStep(layer.Area.Centre() - layer.Pivot)},
                                  {"sprite", layer.Id},
                                  {"additive", layer.Attributes.contains("data-light")}});
    return object;
}

/// The values lie evenly over the loop, `repeat` times; x and y count from where the object rests.
Json KeysOf(const Json& target, const std::string& property, const Json& values, int repeat, float seconds) {
    if (!values.is_array() || values.size() < 2) throw Mistake{property, "a move needs two values or more"};
    // The last value of one round and the first of the next share a key. The values 0, 10, 0 with
    // repeat 2 over 4 seconds give period 2 and steps 4: keys at 0, 1, 2, 3 and 4 seconds with 0,
    // 10, 0, 10, 0.
    const int period = Count(values) - 1, steps = period * repeat;
    Json keys = Json::array();
    for (int step = 0; step <= steps && step < kMaxKeys; ++step) {
        // Where two rounds meet, the first value is used; the list's last value appears only in
        // the final key.
        float value = values.at(step == steps ? period : step % period);
        if (property == "x") value = PointOf(target.at("position")).x + value / kPixelsPerUnit;
        if (property == "y") value = PointOf(target.at("position")).y - value / kPixelsPerUnit;
        keys.push_back({seconds * static_cast<float>(step) / static_cast<float>(steps), value});
    }
    // There is one key more than there are steps, so steps must stay below kMaxKeys. The loop
    // stops at the same limit, and a huge repeat is refused without building all its keys.
    if (repeat < 1 || steps >= kMaxKeys) throw Mistake{"repeat", "a move repeats too often, or never"};
    return keys;
}

// Makes one track for each property of each move. The repeat and linear of a move hold for all its
// properties, and default to 1 and false.
Json IdleOf(Json& object, const Json& idle) {
    std::set<std::string_view> allowed(kProperties.begin(), kProperties.end());
    allowed.insert({"repeat", "linear"});
    AllowOnly(idle, {"seconds", "moves"});
    const float seconds = idle.at("seconds");
    if (seconds <= 0) throw Mistake{"seconds", "seconds must be above 0"};

    Json tracks = Json::array();
    for (const auto& [name, move] : idle.at("moves").items()) {
        const Json* target = FindObject(object, name);
        if (!target) throw Mistake{name, fmt::format("'{}' is neither this layer nor a part of it", name)};
        AllowOnly(move, allowed);
        for (const auto& [property, values] : move.items()) {
            if (property == "repeat" || property == "linear") continue;
            tracks.push_back({{"target", name},
                              {"property", property},
                              {"linear", move.value("linear", false)},
                              {"keys", KeysOf(*target, property, values, move.value("repeat", 1), seconds)}});
        }
    }
    return tracks;
}

/// Fills a room's tree and locks from its layers and its plan.
class Furnisher {
public:
    // Keeps references to the room and its layers, so both must outlive it; the presets are its
    // own copy.
    Furnisher(RoomSource& room, const std::vector<SvgLayer>& layers, Json presets)
        : mRoom(room), mLayers(layers), mPresets(std::move(presets)) {}

    // The order matters: the whole tree is built before any item, because Enliven finds a layer's
    // object in it by index. Every layer starts out bare, and AddItem then takes the items' layers
    // off that list, so scenery and unlisted layers stay on it.
    void Follow(const Json& plan) {
        AllowOnly(plan, {"map", "items", "scenery"});
        mRoom.Tree = {{"name", mRoom.Name}, {"atlases", {mRoom.AtlasName(), RoomSource::kEffectAtlas}}};
        for (const SvgLayer& layer : mLayers) {
            // The outermost layers are placed against the middle of the drawing, which is thereby
            // the scene's origin.
            mRoom.Tree["children"].push_back(ObjectOf(layer, RoomSource::kSize / 2.0f));
            mRoom.BareLayers.push_back(layer.Id);
        }
        const Json& items = plan.at("items");
        if (items.empty() || Count(items) > kMaxLockItems) {
            throw Mistake{"items", fmt::format("a room has from 1 to {} lock items", kMaxLockItems)};
        }
        for (const Json& item : items) AddItem(item);
        AddScenery(plan.value("scenery", Json::array()));
        FrameMap(plan.at("map"));
    }

private:
    void AddItem(const Json& item) {
        AllowOnly(item, {"layer", "price", "button", "shimmer", "idle", "effects"});
        const std::string name = item.at("layer");
        const Json effects = Enliven(item);
        std::erase(mRoom.BareLayers, name);
        const int price = item.at("price"), shimmer = item.value("shimmer", 0);
        if (price < 1) throw Mistake{name, "the price must be 1 or more"};
        if (shimmer < 0 || shimmer >= kShimmerCount) throw Mistake{name, "there is no such shimmer"};
        // The lock counts from the middle of the room with y up, but still in the drawing's units:
        // a button at 900, 800 less 720, 1200 is 180, -400, and is stored as 180, 400.
        const Vec2 button = PlaceButton(name, PointOf(item.at("button"))) - RoomSource::kSize / 2.0f;
        mRoom.Locks.push_back({{"type", kLockItem},
                               {"name", name},
                               {"lock_value", price},
                               {"x", button.x},
                               {"y", -button.y},
                               {"fx_index", shimmer}});
        if (!effects.empty()) mRoom.Locks.back()["fx_name_list"] = effects;
    }

    // Checks a button against the ones placed before it, so of two that are too close, the later
    // item is refused. It is kept in the drawing's own coordinates, as the preview needs them.
    Vec2 PlaceButton(const std::string& item, Vec2 button) {
        if (!kButtonArea.Contains(button)) {
            throw Mistake{item,
                          fmt::format("the button must lie between {}, {} and {}, {}", kButtonArea.Min.x,
                                      kButtonArea.Min.y, kButtonArea.Max.x, kButtonArea.Max.y)};
        }
        for (const Vec2 other : mRoom.Buttons) {
            if (glm::distance(other, button) >= kButtonGap) continue;
            throw Mistake{item, fmt::format("the button is within {} of another", kButtonGap)};
        }
        return mRoom.Buttons.emplace_back(button);
    }

    void AddScenery(const Json& scenery) {
        Json effects = Json::array();
        for (const Json& entry : scenery) {
            AllowOnly(entry, {"layer", "idle", "effects"});
            for (const Json& name : Enliven(entry)) effects.push_back(name);
            // Unlike an item's, the idle clip of scenery is marked to play by itself. Enliven has
            // already refused a layer that is not in the tree, so the search finds an object.
            if (entry.contains("idle")) (*FindObject(mRoom.Tree, entry.at("layer")))["autoplay"] = kIdle;
        }
        // The effects of all scenery share one entry after the items, and its name is a list where
        // an item's is a string. Without effects there is no entry.
        if (!effects.empty()) mRoom.Locks.push_back({{"type", kSceneEffects}, {"name", effects}});
    }

    /// Gives the entry's layer its idle clip and effects, and answers the names of the effects.
    Json Enliven(const Json& entry) {
        const std::string name = entry.at("layer");
        const auto layer = std::ranges::find(mLayers, name, &SvgLayer::Id);
        if (layer == mLayers.end())
            throw Mistake{name, fmt::format("room.svg has no outermost layer '{}'", name)};
        // Items and scenery share this set, so a layer can be listed once in the whole plan, as
        // one or the other.
        if (!mListed.insert(name).second) throw Mistake{name, fmt::format("'{}' is listed twice", name)};

        // Follow added the objects in the order of mLayers, so the layer's index is also that of
        // its object.
        Json& object = mRoom.Tree["children"][layer - mLayers.begin()];
        // The idle is read before the effects are added, so its moves cannot target an effect.
        if (entry.contains("idle")) object["clips"][kIdle] = IdleOf(object, entry["idle"]);
        Json names = Json::array();
        for (const Json& effect : entry.value("effects", Json::array())) {
            // The number is the count of names so far: a layer called lamp gets "lamp effect 0",
            // then "lamp effect 1". The lock entry refers to the scene object by this name.
            names.push_back(fmt::format("{} effect {}", name, names.size()));
            object["children"].push_back({{"name", names.back()},
                                          {"position", SceneStep(PointOf(effect.at("at")) - layer->Pivot)},
                                          {"particles", ParticlesOf(effect)}});
        }
        return names;
    }

    // Starts from a copy of the preset and lets the effect's own keys replace its values: a rate
    // of 5 in the preset and 8 in the effect gives 8.
    Json ParticlesOf(const Json& effect) const {
        const std::string preset = effect.at("preset");
        if (!mPresets.contains(preset)) throw Mistake{preset, fmt::format("there is no preset '{}'", preset)};
        Json particles = mPresets[preset];
        particles.update(effect);
        // These two say which preset and where, and are no particle settings; left in, they would
        // be refused below. That check comes after the merge, so it covers the preset's keys too.
        particles.erase("preset");
        particles.erase("at");
        AllowOnly(particles,
                  {"sprite", "additive", "rate", "box", "life", "speed", "direction", "gravity", "drag",
                   "size", "growth", "rotation", "spin", "flutter", "colors", "opacity", "fade"});
        return particles;
    }

    void FrameMap(const Json& map) {
        const float width = map.at("width");
        // The height follows from the width in the picture's proportions, so the map is not
        // stretched: a width of 1000 gives 1000 x 650.
        const Vec2 size = Vec2(kMapPictureSize) * (width / kMapPictureSize.x);
        mRoom.MapArea = Rect::Around(PointOf(map.at("centre")), size);
        // The area lies inside the drawing exactly when cutting it to the drawing changes nothing.
        if (width <= 0 || mRoom.MapArea.Intersection({Vec2{0}, RoomSource::kSize}) != mRoom.MapArea) {
            throw Mistake{"map", "the map picture must lie inside the drawing"};
        }
    }

    RoomSource& mRoom;
    const std::vector<SvgLayer>& mLayers;
    Json mPresets;
    // The layers that the plan has named so far, under items or scenery.
    std::set<std::string> mListed;
};

/// Hands the file's JSON to `use`, and turns whatever is wrong with it into a refusal.
Status UseJson(const Path& file, const std::function<void(const Json&)>& use) {
    const auto text = ReadSource(file);
    if (!text) return Failure{text.Error()};
    try {
        use(Json::parse(*text));
        return kDone;
    } catch (const Mistake& mistake) {
        const std::size_t at = text->find('"' + mistake.Near + '"');
        return Refuse(file, at == text->npos ? 1 : LineAt(*text, at), "{}", mistake.Reason);
    } catch (const Json::parse_error& error) {
        return Refuse(file, LineAt(*text, std::min(error.byte, text->size())), "{}", error.what());
    } catch (const Json::exception& error) {
        return Refuse(file, 1, "{}", error.what());
    }
}

Result<std::vector<SvgLayer>> CutDrawing(RoomSource& room) {
    SvgValues root = room.Drawing.RootAttributes();
    Vec2 size{0};
    // The constants for the button area, the scene's origin and the preview all rest on this one
    // size, so a drawing of another size is refused, not scaled.
    if (!ReadNumbers(root["width"] + " " + root["height"], size.x, size.y) || size != RoomSource::kSize) {
        return Refuse(room.Drawing.Source, 1, "a room is {} x {}", RoomSource::kSize.x, RoomSource::kSize.y);
    }
    auto layers = FindSvgLayers(room.Drawing);
    if (!layers) return layers;
    for (SvgLayer& layer : *layers) {
        if (const Status cut = CutSvgLayer(room.Drawing, size, layer, room.Sprites); !cut)
            return Failure{cut.Error()};
    }
    return layers;
}

}  // namespace

Result<RoomSource> RoomSource::Read(const Path& planFile, std::set<Path>& alsoRead) {
    // The path is made absolute because the folder gives the room its name: a plan given as just
    // "room.json" has no parent folder to take it from.
    const Path folder = std::filesystem::absolute(planFile).parent_path();
    const Path drawingFile = folder / "room.svg", presetFile = folder.parent_path() / "_effects/presets.json";
    // Noted before either file is opened, so both are reported even if reading fails.
    alsoRead.insert({drawingFile, presetFile});

    auto documents = ExpandSvg(drawingFile, alsoRead);
    if (!documents) return Failure{documents.Error()};
    RoomSource room{.Name = folder.filename(), .Drawing = std::move(documents->front())};
    const auto layers = CutDrawing(room);
    if (!layers) return Failure{layers.Error()};

    Json presets;
    Status read = UseJson(presetFile, [&](const Json& json) { presets = json; });
    // Mistakes thrown while following the plan are reported against the plan's file, including
    // those about a preset's keys.
    if (read)
        read = UseJson(planFile, [&](const Json& plan) { Furnisher(room, *layers, presets).Follow(plan); });
    if (!read) return Failure{read.Error()};
    return room;
}

}  // namespace quintrel
