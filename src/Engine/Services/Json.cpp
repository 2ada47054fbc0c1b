#include "Engine/Services/Json.h"

namespace quintrel {
namespace {

/// A pass of its own: with a callback, the parser takes quadratic time over a long list of objects.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= kMaxJsonDepth; ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kMaxJsonDepth;
}

}  // namespace

Result<Json> ParseJson(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes)
        return Fail("bad JSON: {} bytes, more than the {} that it may have", text.size(), maxBytes);
    if (NestsTooDeeply(text)) return Fail("bad JSON: nested too deeply");
    try {
        return Json::parse(text);
    } catch (const std::exception& error) {
        return Fail("bad JSON: {}", error.what());
    }
}

}  // namespace quintrel
