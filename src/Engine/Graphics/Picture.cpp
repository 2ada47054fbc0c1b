#include "Engine/Graphics/Picture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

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

/// What a row-by-row read works with. It lives outside the frame that libpng's errors jump back to, so
/// that nothing of the read is left in that frame's registers when they do.
struct RowReader {
    ByteView Png;
    std::size_t At = 0;
    std::string Error;
    /// Whether the picture reads a row at a time as DecodePng reads it whole.
    bool Plain = false;
    Bytes Row;
    const std::function<void(Vec2i)>* Begin = nullptr;
    const std::function<void(std::span<const std::uint8_t>)>* OnRow = nullptr;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& reader = *static_cast<RowReader*>(png_get_io_ptr(png));
    if (count > reader.Png.size() - reader.At) png_error(png, "the picture ends early");
    std::memcpy(out, reader.Png.data() + reader.At, count);
    reader.At += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<RowReader*>(png_get_error_ptr(png))->Error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Colour management and the rarer formats are left to the whole decoding, which knows them. An sRGB
/// picture needs none, though libpng then reports the gamma and the primaries that sRGB implies.
bool ReadsPlainly(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const bool managed = !png_get_valid(png, info, PNG_INFO_sRGB) &&
                         png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM);
    return png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) && !managed &&
           !png_get_valid(png, info, PNG_INFO_tRNS);
}

void ReadRows(png_structp png, png_infop info, RowReader& reader) {
    png_set_read_fn(png, &reader, ReadBytes);
    png_set_user_limits(png, Picture::kMaxSide, Picture::kMaxSide);
    png_read_info(png, info);
    reader.Plain = ReadsPlainly(png, info);
    if (!reader.Plain) return;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const Vec2i size(png_get_image_width(png, info), png_get_image_height(png, info));
    (*reader.Begin)(size);
    reader.Row.resize(std::size_t{png_get_rowbytes(png, info)});
    for (int y = 0; y < size.y; ++y) {
        png_read_row(png, reader.Row.data(), nullptr);
        (*reader.OnRow)(reader.Row);
    }
    png_read_end(png, nullptr);
}

/// Answers whether the read went through; libpng's errors come back here.
bool ReadRowsGuarded(png_structp png, png_infop info, RowReader& reader) {
    if (setjmp(png_jmpbuf(png))) return false;  // NOLINT(cert-err52-cpp): libpng reports errors so
    ReadRows(png, info, reader);
    return true;
}

}  // namespace

Status Picture::ReadPngRows(ByteView png, const std::function<void(Vec2i size)>& begin,
                            const std::function<void(std::span<const std::uint8_t> row)>& row) {
    RowReader reader{.Png = png, .Begin = &begin, .OnRow = &row};
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
    png_infop info = read ? png_create_info_struct(read) : nullptr;
    const bool readThrough = info && ReadRowsGuarded(read, info, reader);
    png_destroy_read_struct(&read, &info, nullptr);
    if (!readThrough) return Failure{reader.Error.empty() ? "out of memory" : reader.Error};
    if (reader.Plain) return kDone;

    const Result<Picture> whole = DecodePng(png);
    if (!whole) return Failure{whole.Error()};
    begin(whole->Size);
    const std::size_t stride = std::size_t{static_cast<unsigned>(whole->Size.x)} * kChannels;
    for (int y = 0; y < whole->Size.y; ++y) row(std::span(whole->Pixels).subspan(y * stride, stride));
    return kDone;
}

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
