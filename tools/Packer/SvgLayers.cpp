/*
 * Finds the named groups of an SVG and renders them one by one into sprites. GLib's parser drives
 * LayerSearch, which mirrors the nesting of elements in a stack and builds a tree of layers.
 * Cutting walks that tree: a leaf is sketched small to find its area and then rendered at full
 * scale, while a layer with parts takes its area from them. Finding must come first, since cutting
 * fills in the Area and Pivot of the layers it found.
 */
#include "Packer/SvgLayers.h"

#include <glib.h>

#include <optional>

namespace quintrel {
namespace {

/// A layer is first drawn this much smaller, to see where it lies.
constexpr float kSketchStep = 4;
/// In pixels: the most that fits an atlas page.
constexpr float kMaxSpriteSide = 2032;

// The state that the parser callbacks share. `Open` gets one entry per start tag and loses one per
// end tag, whatever the element is.
struct LayerSearch {
    const SvgDocument& Document;
    std::vector<SvgLayer> Layers;
    /// For each open element, where the layers directly below it go; null where there are none.
    std::vector<std::vector<SvgLayer>*> Open;
    // Shared by all depths, so a part cannot reuse the id of a layer elsewhere in the document.
    std::set<std::string> Ids;
    std::optional<Failure> Fault;

    // The root's children go to Layers. A plain layer leaves null on the stack, so what is inside
    // it goes unexamined; one with data-parts puts its own Parts there, and its children must be
    // layers in turn.
    void Enter(std::string_view element, SvgValues attributes, int line) {
        if (Open.empty()) return Open.push_back(&Layers);
        std::vector<SvgLayer>* siblings = Open.back();
        // Pushed before any return below, because OnElementEnd pops for skipped and refused
        // elements too.
        Open.push_back(nullptr);
        static const std::set<std::string_view> kUndrawn{"defs", "title", "desc", "metadata", "style"};
        // After the first fault nothing more is collected, so the earliest one is reported.
        if (Fault || !siblings || kUndrawn.contains(element) || element.find(':') != element.npos) return;

        const std::string id = attributes["id"];
        if (element != "g" || id.empty()) {
            Fault = Refuse(Document.Source, line, "this {} belongs to no layer: put it in a g with an id",
                           element);
        } else if (!Ids.insert(id).second) {
            Fault = Refuse(Document.Source, line, "there is already a layer '{}'", id);
        } else {
            // Growing `siblings` may move the layers in it, but the earlier ones are closed by
            // now, so no pointer into their Parts is left on the stack.
            SvgLayer& layer = siblings->emplace_back(SvgLayer{id, line, std::move(attributes)});
            if (layer.Attributes.contains("data-parts")) Open.back() = &layer.Parts;
        }
    }
};

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void OnElementStart(GMarkupParseContext* context, const char* element, const char** names,
                    const char** values, void* search, GError**) {
    SvgValues attributes;
    // GLib passes names and values as parallel arrays that end in null.
    for (; *names; ++names, ++values) attributes[*names] = *values;
    static_cast<LayerSearch*>(search)->Enter(element, std::move(attributes), LineOf(context));
}

void OnElementEnd(GMarkupParseContext*, const char*, void* search, GError**) {
    static_cast<LayerSearch*>(search)->Open.pop_back();
}

// Renders the layer alone at a quarter of the size and bounds the pixels that have any alpha.
Result<Rect> AreaOf(const SvgDocument& document, Vec2 units, const SvgLayer& layer) {
    const Rect whole{Vec2{0}, units};
    const auto sketch = Rasterise(document, units, whole, units / kSketchStep, {layer.Id});
    if (!sketch) return Failure{sketch.Error()};
    // Starts inside out, with its minimum at the far corner; if no pixel is inked it stays so and
    // is refused as empty.
    Rect inked{sketch->Size(), Vec2{0}};
    for (int y = 0; y < sketch->Size().y; ++y) {
        for (int x = 0; x < sketch->Size().x; ++x) {
            if (sketch->At({x, y}).a > 0) inked = inked.Union({{x, y}, {x + 1, y + 1}});
        }
    }
    if (inked.Empty()) return Refuse(document.Source, layer.Line, "the layer '{}' draws nothing", layer.Id);
    // Sketch columns 10 to 20 become units 40 to 80. The extra step leaves room for edges too
    // faint to show in the sketch, and the intersection keeps the area inside the document.
    return Rect{inked.Min * kSketchStep, inked.Max * kSketchStep}
        .Grown(Vec2{kSketchStep})
        .Intersection(whole);
}

Status CutPicture(const SvgDocument& document, Vec2 units, SvgLayer& layer, std::vector<SvgSprite>& sprites) {
    float scale = 0;
    // Emplace keeps a data-scale that is already there and otherwise stores "1" in the layer's
    // attributes.
    if (!ReadNumbers(layer.Attributes.emplace("data-scale", "1").first->second, scale) || scale <= 0) {
        return Refuse(document.Source, layer.Line, "data-scale must be above 0");
    }
    const Result<Rect> area = AreaOf(document, units, layer);
    if (!area) return Failure{area.Error()};
    layer.Area = *area;
    // Lowers the scale of a large layer instead of refusing it: an area 2540 units wide gets at
    // most 0.8, which makes 2032 pixels.
    scale = std::min(scale, kMaxSpriteSide / std::max(area->Width(), area->Height()));
    // A sliver that would round down to no pixels still gets one.
    auto pixels = Rasterise(document, units, *area, glm::max(Vec2i(area->Size() * scale), 1), {layer.Id});
    if (!pixels) return Failure{pixels.Error()};
    sprites.push_back({layer.Id, document.Source, area->Size(), {}, std::move(*pixels)});
    return kDone;
}

}  // namespace

Result<std::vector<SvgLayer>> FindSvgLayers(const SvgDocument& document) {
    LayerSearch search{document};
    const GMarkupParser parser{.start_element = OnElementStart, .end_element = OnElementEnd};
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &search, nullptr);
    GError* error = nullptr;
    // The second call catches a document that stops with elements still open. A syntax error
    // replaces any fault found before it.
    if (!g_markup_parse_context_parse(context, document.Text.data(), std::ssize(document.Text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        search.Fault = Refuse(document.Source, LineOf(context), "{}", error->message);
        g_error_free(error);
    }
    g_markup_parse_context_free(context);
    if (search.Fault) return *search.Fault;
    return std::move(search.Layers);
}

Status CutSvgLayer(const SvgDocument& document, Vec2 units, SvgLayer& layer,
                   std::vector<SvgSprite>& sprites) {
    // A layer marked data-parts that turned out to hold none is cut as a picture too.
    if (layer.Parts.empty()) {
        if (Status cut = CutPicture(document, units, layer, sprites); !cut) return cut;
    }
    for (SvgLayer& part : layer.Parts) {
        if (Status cut = CutSvgLayer(document, units, part, sprites); !cut) return cut;
        // The first part replaces the empty area, so that the origin is not drawn into the union.
        layer.Area = layer.Area.Empty() ? part.Area : layer.Area.Union(part.Area);
    }
    // Needs the finished area, and is set first so that data-pivot can override it.
    layer.Pivot = layer.Area.Centre();
    const auto pivot = layer.Attributes.find("data-pivot");
    if (pivot != layer.Attributes.end() && !ReadNumbers(pivot->second, layer.Pivot.x, layer.Pivot.y)) {
        return Refuse(document.Source, layer.Line, "data-pivot must be x and y");
    }
    return kDone;
}

}  // namespace quintrel
