// Digests as lower-case hexadecimal text.
#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Types.h"
#include "Engine/Services/Files.h"

namespace quintrel::HashUtil {

std::string GetMD5(ByteView data);
/// Empty, with a log line, when the file cannot be read.
std::string GetFileMD5(const Files::Place& filePath);
/// SHA-1.
std::string Get(ByteView data);
inline std::string Get(std::string_view text) {
    return Get(AsBytes(text));
}

}  // namespace quintrel::HashUtil
