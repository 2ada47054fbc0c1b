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

/// For each page, the texels to a unit of its sharpest sprite.
std::vector<float> DensitiesOf(const Json& index) {
    std::vector<float> densities(index.at("pages").size());
    for (const auto& [name, sprite] : index.at("sprites").items()) {
        const auto page = sprite.at("page").get<std::size_t>();
        const float width = sprite.at("rect")[2].get<float>(), units = sprite.at("size")[0].get<float>();
        // A sprite of no width, or of one beyond reason, says nothing of the page's scale.
        if (page >= densities.size() || !(units > 0) || !std::isfinite(width / units)) continue;
        densities[page] = std::max(densities[page], width / units);
    }
    return densities;
}

TextureRef ReadPage(const Json& page, float texelsPerUnit, const Atlas::PageReader& readPage) {
    const Vec2i declared = SidesOf(page);
    auto readPng = [readPage, file = page.at("file").get<std::string>(), declared]() -> Result<Bytes> {
        auto png = readPage(file);
        if (!png) return Failure{png.Error()};
        // What the page may take was weighed by the size that the atlas declares.
        const Result<Vec2i> size = Picture::SizeOfPng(*png);
        if (size && (size->x > declared.x || size->y > declared.y))
            return Fail("{} is {} x {}, larger than the {} x {} of its atlas", file, size->x, size->y,
                        declared.x, declared.y);
        return png;
    };
    auto load = [readPng]() -> Result<Picture> {
        const auto png = readPng();
        if (!png) return Failure{png.Error()};
        return Picture::DecodePng(*png);
    };
    return std::make_shared<Texture>(Texture{.Size = declared,
                                             .Load = std::move(load),
                                             .ReadPng = std::move(readPng),
                                             .TexelsPerUnit = texelsPerUnit});
}

Sprite ReadSprite(const std::string& name, const Json& sprite, const std::vector<TextureRef>& pages) {
    const TextureRef& page = pages.at(sprite.at("page").get<std::size_t>());
    const auto [x, y, w, h] = sprite.at("rect").get<std::array<float, 4>>();
    const auto [width, height] = sprite.at("size").get<std::array<float, 2>>();
    const auto [left, top, right, bottom] = sprite.value("border", std::array<float, 4>{});
    const Vec2 pageSize = page->Size;
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.Name = name,
                    .Page = page,
                    .Uv = {Vec2{x, y + h} / pageSize, Vec2{x + w, y} / pageSize},
                    .Size = {width, height},
                    .Border = {left, top, right, bottom}});
}

}  // namespace

Result<Atlas> Atlas::Parse(std::string_view index, const PageReader& readPage) {
    const auto json = ParseJson(index);
    if (!json) return Failure{json.Error()};
    try {
        Atlas atlas;
        const std::vector<float> densities = DensitiesOf(*json);
        for (std::size_t page = 0; page < densities.size(); ++page)
            atlas.mPages.push_back(ReadPage(json->at("pages").at(page), densities[page], readPage));
        for (const auto& [name, sprite] : json->at("sprites").items()) {
            atlas.mSprites[name] = ReadSprite(name, sprite, atlas.mPages);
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
