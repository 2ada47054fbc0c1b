#include "Engine/Graphics/Text/Typesetter.h"

#include <pango/pangocairo.h>

#include <limits>
#include <map>
#include <numeric>

#include "Engine/Core/Utf8.h"

namespace quintrel {

struct Font {
    cairo_font_face_t* Outlines = nullptr;
    /// How far its glyphs are grown on every side, in ems.
    float Thickening = 0;
};

namespace {

/// Text is shaped unhinted at this one size, because each further size costs a search of all fonts.
constexpr int kUnitsPerEm = 128 * PANGO_SCALE;
/// The least room, in ems, between the ink of two lines. Thai and Arabic need more than the usual pitch.
constexpr float kLineGap = 0.06f;
/// The main font's heaviest cut is lighter than the game's look, and than the bold of the fonts beside it:
/// grown, its stems are 0.148 em wide, as theirs are.
constexpr std::string_view kMainFamily = "Quicksand";
constexpr float kMainThickening = 0.014f;
/// The main font has no Cyrillic. A text with Cyrillic in it is set in this rounded face, digits included,
/// so that one line never mixes two faces. Its stems are 0.1 em wide, and grown to the same weight.
constexpr std::string_view kCyrillicFamily = "Comfortaa";
constexpr float kCyrillicThickening = 0.024f;
/// The fonts that every text falls back on, after the first.
constexpr std::string_view kFallbackFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Thai";
constexpr std::size_t kMaxRemembered = 4096;

template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

float Ems(int units) {
    return static_cast<float>(units) / kUnitsPerEm;
}

/// The same ideograph is written differently in each of these regions.
std::string_view IdeographRegion(std::string_view language) {
    if (language.starts_with("ja")) return "JP";
    if (language.starts_with("ko")) return "KR";
    return language == "zh-TW" || language == "zh-HK" || language.starts_with("zh-Hant") ? "TC" : "SC";
}

bool IsArabic(char32_t codePoint) {
    return g_unichar_get_script(codePoint) == G_UNICODE_SCRIPT_ARABIC;
}

bool IsCyrillic(char32_t codePoint) {
    return g_unichar_get_script(codePoint) == G_UNICODE_SCRIPT_CYRILLIC;
}

bool IsHangul(char32_t codePoint) {
    return g_unichar_get_script(codePoint) == G_UNICODE_SCRIPT_HANGUL;
}

/// The scripts of Chinese and Japanese, which break lines between any two characters.
bool IsIdeographic(char32_t codePoint) {
    switch (g_unichar_get_script(codePoint)) {
        case G_UNICODE_SCRIPT_HAN:
        case G_UNICODE_SCRIPT_HIRAGANA:
        case G_UNICODE_SCRIPT_KATAKANA:
        case G_UNICODE_SCRIPT_BOPOMOFO: return true;
        default: return false;
    }
}

bool IsBlank(char32_t codePoint) {
    return g_unichar_isspace(codePoint);
}

bool IsPunctuation(char32_t codePoint) {
    return g_unichar_ispunct(codePoint);
}

/// Code points [First, End) among which no line may break, unless together they are wider than a line.
struct Unbroken {
    int First = 0, End = 0;
};

/// Korean puts spaces between words, and its readers expect lines to break there, not between syllables.
void KeepKoreanWordsWhole(std::u32string_view text, std::vector<Unbroken>& kept) {
    const int length = Count(text);
    for (int first = 0; first < length;) {
        int end = first;
        bool korean = false;
        while (end < length && !IsBlank(text[end])) korean |= IsHangul(text[end++]);
        if (korean && end - first > 1) kept.push_back({first, end});
        first = end + 1;
    }
}

/// A paragraph of Chinese or Japanese never ends on a line with one character, and the punctuation after
/// it, alone: the character before it goes down with it.
void KeepLastIdeographsTogether(std::u32string_view text, std::vector<Unbroken>& kept) {
    const auto skipBack = [&](int at, int start, auto skipped) {
        while (at > start && skipped(text[at - 1])) --at;
        return at;
    };
    const auto isBreak = [](char32_t c) { return c == U'\n' || c == U'\u2028' || c == U'\u2029'; };
    for (int start = 0; start <= Count(text);) {
        const int end =
            static_cast<int>(std::find_if(text.begin() + start, text.end(), isBreak) - text.begin());
        const int inked = skipBack(end, start, IsBlank);
        const int last = skipBack(inked, start, IsPunctuation) - 1;
        if (last > start && IsIdeographic(text[last])) {
            const int before = skipBack(last, start, IsPunctuation) - 1;
            if (before >= start && !IsBlank(text[before])) kept.push_back({before, inked});
        }
        start = end + 1;
    }
}

class Typesetter {
public:
    /// Never destroyed: finding fonts is slow, and the atlas keeps pointing at them.
    static Typesetter& Shared() {
        static auto* shared = new Typesetter;
        return *shared;
    }

    std::shared_ptr<const ShapedText> Shape(const std::string& text, const std::string& language, int width) {
        const auto found = mRemembered.find(std::tie(width, text, language));
        if (found != mRemembered.end()) return found->second;
        if (mRemembered.size() >= kMaxRemembered) mRemembered.clear();
        const std::u32string codePoints = utf8::Decode(text);
        const auto layout = Lay(codePoints, language, width);
        const std::vector<Unbroken> opened =
            width > 0 ? KeepTogether(*layout, codePoints, width) : std::vector<Unbroken>{};
        return mRemembered[{width, text, language}] = std::make_shared<ShapedText>(Read(*layout, opened));
    }

    const cairo_font_options_t* Options() const { return mOptions; }

private:
    Typesetter() {
        cairo_font_options_set_hint_style(mOptions, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(mOptions, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(mContext, mOptions);
        pango_context_set_round_glyph_positions(mContext, false);
    }

    Owned<PangoLayout, g_object_unref> Lay(std::u32string_view source, const std::string& language,
                                           int width) {
        // An Arabic sentence runs right to left even when it opens with a Latin name.
        const bool rightToLeft = language.starts_with("ar") && std::ranges::any_of(source, IsArabic);
        pango_context_set_base_dir(mContext, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        pango_context_set_language(mContext, pango_language_from_string(language.c_str()));

        Owned<PangoLayout, g_object_unref> layout{pango_layout_new(mContext)};
        pango_layout_set_auto_dir(layout.get(), !rightToLeft);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout.get(), width);

        const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
        const bool cyrillic = std::ranges::any_of(source, IsCyrillic);
        const std::string families =
            fmt::format("{}{},{},Noto Sans CJK {}", cyrillic ? fmt::format("{},", kCyrillicFamily) : "",
                        kMainFamily, kFallbackFamilies, IdeographRegion(language));
        pango_font_description_set_family(font.get(), families.c_str());
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), kUnitsPerEm);
        pango_layout_set_font_description(layout.get(), font.get());

        std::u32string text{source};
        std::ranges::replace(text, U'\0', U' ');
        const std::string encoded = utf8::Encode(text);
        pango_layout_set_text(layout.get(), encoded.c_str(), -1);
        Attribute(*layout, {});
        return layout;
    }

    /// Applies the rules of line breaking that go beyond the script's own, and answers the runs that were
    /// too wide for a line to keep whole: what is wider than a line alone has to break where its script
    /// allows.
    static std::vector<Unbroken> KeepTogether(PangoLayout& layout, std::u32string_view text, int width) {
        std::vector<Unbroken> kept, opened;
        KeepKoreanWordsWhole(text, kept);
        KeepLastIdeographsTogether(text, kept);
        if (kept.empty()) return opened;
        Attribute(layout, kept);
        const auto tooWide = [&](Unbroken run) { return WidthOf(layout, run) > width; };
        std::ranges::copy_if(kept, std::back_inserter(opened), tooWide);
        if (opened.empty()) return opened;
        std::erase_if(kept, tooWide);
        Attribute(layout, kept);
        return opened;
    }

    static void Attribute(PangoLayout& layout, std::span<const Unbroken> kept) {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        const char* text = pango_layout_get_text(&layout);
        for (const Unbroken run : kept) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = ByteOf(text, run.First);
            unbroken->end_index = ByteOf(text, run.End);
            pango_attr_list_insert(attributes.get(), unbroken);
        }
        pango_layout_set_attributes(&layout, attributes.get());
    }

    static unsigned ByteOf(const char* text, int character) {
        return static_cast<unsigned>(g_utf8_offset_to_pointer(text, character) - text);
    }

    /// How far the run reaches along its line, or more than any line where it has been broken.
    static int WidthOf(PangoLayout& layout, Unbroken run) {
        const char* text = pango_layout_get_text(&layout);
        const auto place = [&](int character, bool trailing) {
            std::pair<int, int> lineAndX;
            pango_layout_index_to_line_x(&layout, static_cast<int>(ByteOf(text, character)), trailing,
                                         &lineAndX.first, &lineAndX.second);
            return lineAndX;
        };
        const auto [firstLine, start] = place(run.First, false);
        const auto [lastLine, end] = place(run.End - 1, true);
        return firstLine == lastLine ? std::abs(end - start) : std::numeric_limits<int>::max();
    }

    /// A line that begins inside an opened run breaks a word.
    ShapedText Read(PangoLayout& layout, std::span<const Unbroken> opened) {
        ShapedText shaped;
        shaped.Characters.resize(pango_layout_get_character_count(&layout));
        shaped.RightToLeft = pango_context_get_base_dir(mContext) == PANGO_DIRECTION_RTL;
        shaped.MissesGlyphs = pango_layout_get_unknown_glyphs_count(&layout) > 0;
        const char* text = pango_layout_get_text(&layout);
        const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(&layout, nullptr);

        for (const GSList* at = pango_layout_get_lines_readonly(&layout); at; at = at->next) {
            const auto& source = *static_cast<PangoLayoutLine*>(at->data);
            ShapedText::Line& line = shaped.Lines.emplace_back();
            line.FirstCharacter = static_cast<int>(g_utf8_strlen(text, source.start_index));
            shaped.BreaksWord |= !source.is_paragraph_start && !breaks[line.FirstCharacter].is_line_break;
            shaped.BreaksWord |= std::ranges::any_of(opened, [&](Unbroken run) {
                return run.First < line.FirstCharacter && line.FirstCharacter < run.End;
            });
            for (const GSList* run = source.runs; run; run = run->next) {
                ReadRun(*static_cast<PangoGlyphItem*>(run->data), text, shaped);
            }
            std::ranges::stable_sort(line.Glyphs, {}, &ShapedText::PlacedGlyph::Character);
            shaped.Width = std::max(shaped.Width, line.Width);
        }
        Stack(shaped.Lines);
        return shaped;
    }

    /// Runs come from left to right, and so do the glyphs of each.
    void ReadRun(PangoGlyphItem& run, const char* text, ShapedText& shaped) {
        ShapedText::Line& line = shaped.Lines.back();
        const char* runText = text + run.item->offset;
        const int first = static_cast<int>(g_utf8_strlen(text, run.item->offset));
        ReadSpans(run, text, line.Width, std::span(shaped.Characters).subspan(first, run.item->num_chars));

        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphGeometry& place = run.glyphs->glyphs[i].geometry;
            const Glyph glyph = Describe(run.item->analysis.font, run.glyphs->glyphs[i].glyph);
            const int character =
                first + static_cast<int>(g_utf8_strlen(runText, run.glyphs->log_clusters[i]));
            if (!glyph.Ink.Empty()) {
                line.Glyphs.push_back(
                    {glyph, {line.Width + Ems(place.x_offset), -Ems(place.y_offset)}, character});
            }
            line.Width += Ems(place.width);
        }
    }

    static void ReadSpans(PangoGlyphItem& run, const char* text, float left,
                          std::span<ShapedText::Span> spans) {
        std::vector<int> widths(spans.size());
        pango_glyph_item_get_logical_widths(&run, text, widths.data());
        const bool rightToLeft = run.item->analysis.level % 2 == 1;
        float pen = rightToLeft ? left + Ems(std::reduce(widths.begin(), widths.end())) : left;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            spans[i] = {pen, pen + Ems(rightToLeft ? -widths[i] : widths[i])};
            pen = spans[i].Trailing;
        }
    }

    Glyph Describe(PangoFont* font, PangoGlyph index) {
        if (!font || index == PANGO_GLYPH_EMPTY) return {};
        // Every font keeps its box for an unknown character at index 0.
        if (index & PANGO_GLYPH_UNKNOWN_FLAG) index = 0;
        PangoRectangle box;
        pango_font_get_glyph_extents(font, index, &box, nullptr);
        const Rect ink{{Ems(box.x), -Ems(box.y + box.height)}, {Ems(box.x + box.width), -Ems(box.y)}};
        if (ink.Empty()) return {};
        Font& face = Adopt(font);
        return {&face, index, ink.Grown(Vec2{face.Thickening})};
    }

    Font& Adopt(PangoFont* font) {
        if (const auto found = mFonts.find(font); found != mFonts.end()) return found->second;
        g_object_ref(font);
        const Owned<PangoFontDescription, pango_font_description_free> description{pango_font_describe(font)};
        const std::string_view family = pango_font_description_get_family(description.get());
        const float thickening = family == kMainFamily       ? kMainThickening
                                 : family == kCyrillicFamily ? kCyrillicThickening
                                                             : 0;
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        return mFonts[font] = {cairo_scaled_font_get_font_face(scaled), thickening};
    }

    /// Lines keep one pitch whatever fonts they fall back on, and part further only where they would touch.
    static void Stack(std::vector<ShapedText::Line>& lines) {
        float depthAbove = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float height = 0, depth = 0;
            for (const auto& glyph : lines[i].Glyphs) {
                height = std::max(height, glyph.Pen.y + glyph.Shape.Ink.Max.y);
                depth = std::max(depth, -glyph.Pen.y - glyph.Shape.Ink.Min.y);
            }
            const float pitch = std::max(ShapedText::kLineHeight, depthAbove + kLineGap + height);
            if (i > 0) lines[i].Drop = lines[i - 1].Drop + pitch;
            lines[i].InkHeight = height;
            lines[i].InkDepth = depth;
            depthAbove = depth;
        }
    }

    PangoContext* mContext = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* mOptions = cairo_font_options_create();
    std::map<PangoFont*, Font> mFonts;
    std::map<std::tuple<int, std::string, std::string>, std::shared_ptr<const ShapedText>, std::less<>>
        mRemembered;
};

Picture WhiteWithCoverage(cairo_surface_t* surface, Vec2i size) {
    cairo_surface_flush(surface);
    Picture picture{size, Bytes(static_cast<std::size_t>(size.x) * size.y * Picture::kChannels, 0xFF)};
    const std::uint8_t* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < size.x; ++x)
            picture.Pixels[(y * size.x + x + 1) * Picture::kChannels - 1] = row[x];
    }
    return picture;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapeText(const std::string& text, const std::string& language,
                                            float wrapWidth) {
    constexpr float kWidestLine = 10'000;
    const int width = wrapWidth > 0 ? static_cast<int>(std::min(wrapWidth, kWidestLine) * kUnitsPerEm) : -1;
    return Typesetter::Shared().Shape(text, language, width);
}

Picture PaintGlyph(const Glyph& glyph, const GlyphStyle& style, Vec2i size, Vec2i pen) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y)};
    const Owned<cairo_t, cairo_destroy> owner{cairo_create(surface.get())};
    cairo_t* canvas = owner.get();
    cairo_set_font_face(canvas, glyph.Face->Outlines);
    cairo_set_font_options(canvas, Typesetter::Shared().Options());
    cairo_set_font_size(canvas, style.EmSize);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    const float growth = style.Edge + glyph.Face->Thickening * style.EmSize;
    cairo_set_line_width(canvas, 2 * growth);

    // Copies no further apart than the edge is wide leave no notch between them.
    const int steps = static_cast<int>(std::ceil(std::abs(style.Drop) / std::max(style.Edge, 1.0f)));
    for (int step = 0; step <= steps; ++step) {
        const double drop = step == 0 ? 0 : 1.0 * style.Drop * step / steps;
        const cairo_glyph_t placed{glyph.Index, 1.0 * pen.x + style.Shift, pen.y + drop};
        cairo_glyph_path(canvas, &placed, 1);
    }
    if (growth > 0) cairo_stroke_preserve(canvas);
    cairo_fill(canvas);
    return WhiteWithCoverage(surface.get(), size);
}

}  // namespace quintrel
