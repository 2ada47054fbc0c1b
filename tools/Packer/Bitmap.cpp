/*
 * Flattens a picture into tightly packed channel bytes and has libpng's simplified API encode them
 * in memory. One alpha test decides both how many bytes a pixel takes and which format libpng is
 * told, so the two must change together.
 */
#include "Packer/Bitmap.h"

#include <png.h>

namespace quintrel {

bool Bitmap::Opaque() const {
    return std::ranges::all_of(mPixels, [](Color32 pixel) { return pixel.a == 255; });
}

Result<Bytes> Bitmap::ToPng() const {
    const bool opaque = Opaque();
    Bytes channels;
    channels.reserve(mPixels.size() * sizeof(Color32));
    for (const Color32 pixel : mPixels) {
        channels.insert(channels.end(), {pixel.r, pixel.g, pixel.b});
        if (!opaque) channels.push_back(pixel.a);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = mSize.x;
    image.height = mSize.y;
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows make a larger file that decodes sooner.
    // An upper bound to allocate by; the write lowers `size` to the bytes used, and the resize
    // drops the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, channels.data(), 0, nullptr)) {
        return Fail("cannot encode a PNG: {}", std::string_view(image.message));
    }
    file.resize(size);
    return file;
}

}  // namespace quintrel
