#include "Engine/Services/Files.h"

#include <cerrno>
#include <fstream>

namespace quintrel::Files {
namespace {

namespace fs = std::filesystem;

Failure Cannot(std::string_view verb, const fs::path& path, std::error_code error) {
    return Fail("cannot {} {}: {}", verb, path.string(), error.message());
}

/// Streams leave their reason in errno, when they leave one.
std::error_code StreamError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Result<std::uintmax_t> Size(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return Cannot("read", file, error);
    return size;
}

Status CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Cannot("create", folder, error);
    return kDone;
}

Status Delete(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) return Cannot("delete", file, error);
    return kDone;
}

Status CheckRoom(const fs::path& file, std::uintmax_t bytes, std::uintmax_t reserve) {
    // The folders that the write would create are not there yet.
    fs::path folder = file.parent_path();
    std::error_code error;
    while (!folder.empty() && !fs::is_directory(folder, error) && folder != folder.root_path())
        folder = folder.parent_path();
    const fs::space_info space = fs::space(folder.empty() ? fs::path(".") : folder, error);
    if (error) return Cannot("measure the free space for", file, error);
    if (space.available >= reserve && space.available - reserve >= bytes) return kDone;
    return Fail("{} would leave less than {} KiB free on the disk, which has {} KiB",
                file.filename().string(), reserve >> 10, space.available >> 10);
}

Result<Bytes> ReadBytes(const fs::path& file, std::size_t limit) {
    const auto size = Size(file);
    if (!size) return Failure{size.Error()};
    if (*size > limit) return Cannot("read", file, std::make_error_code(std::errc::file_too_large));
    Bytes bytes(*size);
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        return Cannot("read", file, StreamError());
    }
    return bytes;
}

Result<std::string> ReadText(const fs::path& file, std::size_t limit) {
    const auto bytes = ReadBytes(file, limit);
    if (!bytes) return Failure{bytes.Error()};
    return std::string(WithoutByteOrderMark(AsText(*bytes)));
}

Status Write(const fs::path& file, ByteView bytes) {
    return Write(file, AsText(bytes));
}

Status Write(const fs::path& file, std::string_view text) {
    if (file.has_parent_path()) {
        if (Status made = CreateFolder(file.parent_path()); !made) return made;
    }
    const fs::path draft = file.string() + ".part";
    errno = 0;
    std::ofstream stream(draft, std::ios::binary);
    stream.write(text.data(), std::ssize(text));
    stream.close();

    std::error_code error = stream ? std::error_code() : StreamError();
    if (!error) fs::rename(draft, file, error);
    if (!error) return kDone;
    static_cast<void>(Delete(draft));
    return Cannot("write", file, error);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace quintrel::Files
