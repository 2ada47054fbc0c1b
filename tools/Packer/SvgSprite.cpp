/*
 * Renders SVG text through librsvg and cairo into straight-alpha bitmaps, and turns whole
 * documents into sprites. DrawSvgFiles expands each source into documents, DrawSvg checks the
 * settings on the root element, and Rasterise does the drawing. Rasterise stands apart from those
 * settings: it takes the area, the pixel size and the ids to draw from its caller. Errors from the
 * libraries pass through RefuseDrawing, which looks for a line number in their message.
 */
#include "Packer/SvgSprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <regex>

#include "Engine/Graphics/Atlas.h"

namespace quintrel {
namespace {

constexpr float kMaxSide = 4096;

Failure RefuseDrawing(const SvgDocument& document, GError* error) {
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    std::smatch line;
    const bool located = std::regex_search(reason, line, std::regex(R"(line (\d{1,9}))"));
    return Refuse(document.Source, located ? std::stoi(line[1]) : 1, "{}", reason);
}

// Cairo stores colours multiplied by alpha, while Bitmap holds them straight. Half of alpha is
// added to round to nearest: 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 gives
// black without dividing.
Color32 Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            alpha ? std::min((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255u) : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Opposite edges may meet but not overlap: 10 and 10 fit a width of 20.
bool Fits(const Insets& border, Vec2 size) {
    return std::min({border.Left, border.Top, border.Right, border.Bottom}) >= 0 &&
           border.Left + border.Right <= size.x && border.Top + border.Bottom <= size.y;
}

}  // namespace

Result<Bitmap> Rasterise(const SvgDocument& document, Vec2 units, const Rect& area, Vec2i size,
                         const std::vector<std::string>& layers) {
    GError* error = nullptr;
    const ByteView text = AsBytes(document.Text);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(text.data(), text.size(), &error), g_object_unref);
    if (!svg) return RefuseDrawing(document, error);

    // Zeroed, so it starts transparent. Cairo draws straight into this memory without owning it,
    // so it must outlive the surface.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(size.x) * size.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* canvas = cairo_create(surface);
    // Points are moved first and scaled second, the reverse of the calls. With an area from 100 to
    // 150 drawn 200 pixels wide, x = 110 becomes 10 and then 40.
    cairo_scale(canvas, size.x / double{area.Width()}, size.y / double{area.Height()});
    cairo_translate(canvas, -area.Min.x, -area.Min.y);
    const RsvgRectangle viewport{0, 0, units.x, units.y};
    // Given layers, this starts out true without drawing the whole document, and the loop draws
    // them in the order listed.
    bool drawn = !layers.empty() || rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    for (const std::string& id : layers) {
        // Stops at the first failure, since a GError that is already set must not be passed on to
        // another call.
        drawn = drawn && rsvg_handle_render_layer(svg.get(), canvas, ("#" + id).c_str(), &viewport, &error);
    }
    cairo_destroy(canvas);
    // Ends cairo's use of the buffer before the pixels are read.
    cairo_surface_destroy(surface);
    if (!drawn) return RefuseDrawing(document, error);

    Bitmap bitmap(size);
    auto pixel = argb.begin();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At({x, y}) = Unpremultiplied(*pixel++);
    }
    return bitmap;
}

Result<SvgSprite> DrawSvg(const SvgDocument& document) {
    const std::size_t rootAt = document.Text.find("<svg");
    if (rootAt == std::string::npos) return Refuse(document.Source, 1, "there is no svg element");
    const auto refuse = [&](std::string_view reason) {
        return Refuse(document.Source, LineAt(document.Text, rootAt), "{}", reason);
    };
    SvgValues root = document.RootAttributes();
    // Insert leaves existing keys alone, so these fill in only what the root element lacks.
    root.insert({{"data-scale", "1"}, {"data-border", "0 0 0 0"}, {"data-drawn", "1"}});

    Vec2 size{0};
    // A missing attribute reads as an empty string and fails here, as does a unit such as "100px".
    if (!ReadNumbers(root["width"], size.x) || !ReadNumbers(root["height"], size.y) || size.x <= 0 ||
        size.y <= 0) {
        return refuse("width and height must be plain numbers above 0");
    }
    float scale = 0;
    if (!ReadNumbers(root["data-scale"], scale) || scale <= 0) return refuse("data-scale must be above 0");
    // Checked before Rasterise allocates: 2048 units at scale 2 just pass.
    if (std::max(size.x, size.y) * scale > kMaxSide) return refuse("the picture is too large");
    double drawn = 0;
    if (!ReadNumbers(root["data-drawn"], drawn) || !(drawn >= 1 && drawn <= Atlas::kMostDrawn))
        return refuse(fmt::format("data-drawn must be from 1 to {}", Atlas::kMostDrawn));
    Insets border;
    if (!ReadNumbers(root["data-border"], border.Left, border.Top, border.Right, border.Bottom) ||
        !Fits(border, size)) {
        return refuse("data-border must be left, top, right and bottom, and fit inside the picture");
    }

    // A side of 0.3 units at scale 1 rounds to 0 and is raised to one pixel.
    auto pixels = Rasterise(document, size, {Vec2{0}, size}, glm::max(Vec2i(glm::round(size * scale)), 1));
    if (!pixels) return Failure{pixels.Error()};
    return SvgSprite{document.Name, document.Source, size, border, std::move(*pixels), drawn};
}

Result<std::vector<SvgSprite>> DrawSvgFiles(const std::vector<Path>& sources, std::set<Path>& alsoRead) {
    std::vector<SvgSprite> sprites;
    for (const Path& source : sources) {
        const auto documents = ExpandSvg(source, alsoRead);
        if (!documents) return Failure{documents.Error()};
        for (const SvgDocument& document : *documents) {
            // Looked up before drawing, so a clash costs no rendering. It can lie within one
            // source, when two palette rows give the same data-name.
            if (const auto twin = std::ranges::find(sprites, document.Name, &SvgSprite::Name);
                twin != sprites.end()) {
                return Refuse(source, 1, "{} already makes a sprite '{}'", twin->Source.string(), twin->Name);
            }
            auto sprite = DrawSvg(document);
            if (!sprite) return Failure{sprite.Error()};
            sprites.push_back(std::move(*sprite));
        }
    }
    // With unique names, the result does not depend on the order in which the sources were given.
    std::ranges::sort(sprites, {}, &SvgSprite::Name);
    return sprites;
}

}  // namespace quintrel
