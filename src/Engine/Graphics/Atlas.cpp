#include "Engine/Graphics/Atlas.h"

#include "Engine/Services/Json.h"

namespace quintrel {
namespace {

/// The page's sides, as its atlas declares them: what it may take is weighed by them before it is read.
Vec2i SidesOf(const Json& page) {
    const Json& size = page.at("size");
    const bool isPair = size.is_array() && size.size() == 2;
    const auto width = isPair ? NumberWithin(size[0], 1, Picture::kMaxSide) : std::nullopt;
    const auto height = isPair ? NumberWithin(size[1], 1, Picture::kMaxSide) : std::nullopt;
    if (!width || !height)
        throw std::runtime_error(fmt::format("a page's size is not two sides of 1 to {}", Picture::kMaxSide));
    return {*width, *height};
}

/// A page that its sprites are still to be read onto: their sharpest sets its scale.
std::shared_ptr<Texture> ReadPage(const Json& page, const Atlas::PageReader& readPage) {
    const Vec2i declared = SidesOf(page);
    auto readPng = [readPage, file = page.at("file").get<std::string>(), declared]() -> Result<Bytes> {
        auto png = readPage(file);
        if (!png) return Failure{png.Error()};
        // What the page may take was weighed by the size that the atlas declares, and its sprites were
        // placed on a page of that size.
        const Result<Vec2i> size = Picture::SizeOfPng(*png);
        if (size && *size != declared)
            return Fail("{} is {} x {}, unlike the {} x {} of its atlas", file, size->x, size->y, declared.x,
                        declared.y);
        return png;
    };
    auto load = [readPng]() -> Result<Picture> {
        const auto png = readPng();
        if (!png) return Failure{png.Error()};
        return Picture::DecodePng(*png);
    };
    return std::make_shared<Texture>(
        Texture{.Size = declared, .Load = std::move(load), .ReadPng = std::move(readPng)});
}

/// Reads the list of `count` numbers of a sprite, each from `low` to a limit of its own, or fails naming the
/// sprite.
template <std::size_t count>
std::array<float, count> NumbersOf(const std::string& sprite, const Json& json, const char* key, float low,
                                   const std::array<float, count>& high) {
    std::array<float, count> numbers{};
    const bool isList = json.is_array() && json.size() == count;
    for (std::size_t at = 0; at < count; ++at) {
        const auto number = isList ? RealWithin(json[at], low, high[at]) : std::nullopt;
        if (!number)
            throw std::runtime_error(fmt::format("the {} of the sprite {} is not {} numbers within {} to {}",
                                                 key, sprite, count, low, fmt::join(high, ", ")));
        numbers[at] = *number;
    }
    return numbers;
}

Sprite ReadSprite(const std::string& name, const Json& sprite, const std::vector<TextureRef>& pages) {
    const auto pageIndex = NumberWithin<int>(sprite.at("page"), 0, Count(pages) - 1);
    if (!pageIndex) throw std::runtime_error(fmt::format("the sprite {} is on no page of its atlas", name));
    const TextureRef& page = pages[*pageIndex];
    const Vec2 pageSize = page->Size;
    const auto [x, y, w, h] =
        NumbersOf<4>(name, sprite.at("rect"), "rect", 0, {pageSize.x, pageSize.y, pageSize.x, pageSize.y});
    if (x + w > pageSize.x || y + h > pageSize.y)
        throw std::runtime_error(fmt::format("the sprite {} reaches past the edge of its page", name));
    const auto [width, height] =
        NumbersOf<2>(name, sprite.at("size"), "size", 0, {Atlas::kMaxSpriteSide, Atlas::kMaxSpriteSide});
    // Slicing keeps the borders whole, so they cannot take more than the sprite has.
    const auto [left, top, right, bottom] =
        sprite.contains("border")
            ? NumbersOf<4>(name, sprite["border"], "border", 0, {width, height, width, height})
            : std::array<float, 4>{};
    if (left + right > width || top + bottom > height)
        throw std::runtime_error(fmt::format("the borders of the sprite {} are wider than it", name));
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.Name = name,
                    .Page = page,
                    .Uv = {Vec2{x, y + h} / pageSize, Vec2{x + w, y} / pageSize},
                    .Size = {width, height},
                    .Border = {left, top, right, bottom}});
}

/// How many times its size the game draws the sprite: at its own size unless it says otherwise.
float DrawnScaleOf(const std::string& name, const Json& sprite) {
    if (!sprite.contains("drawn")) return 1;
    const auto drawn = RealWithin(sprite["drawn"], 1, Atlas::kMostDrawn);
    if (!drawn)
        throw std::runtime_error(fmt::format(
            "the drawn scale of the sprite {} is not a number within 1 to {}", name, Atlas::kMostDrawn));
    return *drawn;
}

/// A page is held as finely as its sharpest sprite needs: the most texels to a unit of any sprite on it, at
/// the scale at which the game draws it. A sprite of no width, or of one too small to tell, says nothing of
/// the page's scale.
void NoteScale(Texture& page, const SpriteFrame& sprite, float drawn) {
    const float density = sprite.Uv.Width() * page.Size.x / sprite.Size.x / drawn;
    if (sprite.Size.x > 0 && std::isfinite(density))
        page.TexelsPerUnit = std::max(page.TexelsPerUnit, density);
}

}  // namespace

Result<Atlas> Atlas::Parse(std::string_view index, const PageReader& readPage) {
    const auto json = ParseJson(index);
    if (!json) return Failure{json.Error()};
    try {
        std::vector<std::shared_ptr<Texture>> pages;
        for (const Json& page : json->at("pages")) pages.push_back(ReadPage(page, readPage));
        Atlas atlas;
        atlas.mPages.assign(pages.begin(), pages.end());
        for (const auto& [name, sprite] : json->at("sprites").items()) {
            const Sprite& read = atlas.mSprites[name] = ReadSprite(name, sprite, atlas.mPages);
            NoteScale(*pages[std::ranges::find(atlas.mPages, read->Page) - atlas.mPages.begin()], *read,
                      DrawnScaleOf(name, sprite));
        }
        return atlas;
    } catch (const std::exception& error) {
        return Fail("not an atlas index: {}", error.what());
    }
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : found->second;
}

}  // namespace quintrel
