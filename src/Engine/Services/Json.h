// JSON values, and the safe way between them and text.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "Engine/Core/Result.h"

namespace quintrel {

using Json = nlohmann::json;
/// Keeps an object's members in the order in which they were added.
using OrderedJson = nlohmann::ordered_json;

/// Copying and printing a value recurse, so text from outside may nest only so deep.
inline constexpr int kMaxJsonDepth = 64;

Result<Json> ParseJson(std::string_view text);

/// Compact text. Unlike `dump`, it does not throw on a string that is not UTF-8.
template <class AnyJson>
std::string ToJsonText(const AnyJson& value) {
    return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

}  // namespace quintrel
