#include "Engine/Graphics/Picture.h"

#include <png.h>

namespace quintrel {
namespace {

Bytes Encode(Vec2i sides, const Bytes& pixels, png_uint_32 format) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(sides.x),
                    .height = static_cast<png_uint_32>(sides.y),
                    .format = format};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size);
    const bool written = png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr);
    png.resize(written ? size : 0);
    return png;
}

/// Reads the header, whose sides are held to kMaxSide before anything is made of them.
Status BeginReading(png_image& image, ByteView png) {
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return Failure{image.message};
    if (image.width <= Picture::kMaxSide && image.height <= Picture::kMaxSide) return kDone;
    png_image_free(&image);
    return Fail("a picture of {} x {} is too large", image.width, image.height);
}

}  // namespace

Result<Picture> Picture::DecodePng(ByteView png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (Status read = BeginReading(image, png); !read) return Failure{read.Error()};
    image.format = PNG_FORMAT_RGBA;
    Picture picture{Vec2i(image.width, image.height),
                    Bytes(std::size_t{image.width} * image.height * kChannels)};
    if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr))
        return Failure{image.message};
    return picture;
}

Result<Vec2i> Picture::SizeOfPng(ByteView png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (Status read = BeginReading(image, png); !read) return Failure{read.Error()};
    png_image_free(&image);
    return Vec2i(image.width, image.height);
}

Bytes Picture::EncodePng() const {
    return Encode(Size, Pixels, PNG_FORMAT_RGBA);
}

Bytes Picture::EncodeOpaquePng() const {
    Bytes rgb;
    for (std::size_t at = 0; at < Pixels.size(); ++at) {
        if (at % kChannels != kChannels - 1) rgb.push_back(Pixels[at]);
    }
    return Encode(Size, rgb, PNG_FORMAT_RGB);
}

}  // namespace quintrel
