/*
 * Turns offsets into line numbers, reads sources whole and writes results by way of a draft.
 */
#include "Packer/Files.h"

#include <fstream>
#include <sstream>

namespace quintrel {

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

Result<std::string> ReadSource(const Path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(file, error)) return Refuse(file, 1, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

Status WritePacked(const Path& file, ByteView bytes) {
    std::error_code error;
    // An error here is not final: the stream below fails to open, or the rename overwrites the
    // code.
    std::filesystem::create_directories(file.parent_path(), error);
    const Path draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out << AsText(bytes);
    // Closing flushes, so a full disk shows in the test that guards the rename.
    out.close();
    if (out) std::filesystem::rename(draft, file, error);
    if (!out || error) return Fail("{}: cannot be written", file.string());
    return kDone;
}

}  // namespace quintrel
