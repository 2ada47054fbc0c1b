// JSON values, and the safe way between them and text.
#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Result.h"

namespace quintrel {

using Json = nlohmann::json;
/// Keeps an object's members in the order in which they were added.
using OrderedJson = nlohmann::ordered_json;

/// Copying and printing a value recurse, so text from outside may nest only so deep.
inline constexpr int kMaxJsonDepth = 64;
/// The most text that any reader parses unless it names a bound of its own. Ours are all under 16 KB, and
/// parsed, text can take some thirty times its length.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{1} << 20;

/// Fails on text that is malformed, nests too deeply or is longer than `maxBytes`, which is refused
/// before any of it is parsed.
Result<Json> ParseJson(std::string_view text, std::size_t maxBytes = kMaxJsonBytes);

/// A number from outside that lies within its limits, as a T; none for anything else. It is checked
/// before it becomes a T, so that a number beyond what a T holds never wraps round into the range. The
/// limits must be whole numbers that a double holds exactly, as those of sides and counts are.
template <std::integral T>
std::optional<T> NumberWithin(const Json& value, T low, T high) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high))) return std::nullopt;
    return static_cast<T>(number);
}

/// A number from outside that lies within its limits, as a float; none for anything else, infinities
/// included, before anything is made of it. A float cast to an integer is defined only within that
/// integer's range, so a number that will become one is held to a range first.
inline std::optional<float> RealWithin(const Json& value, double low, double high) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (!(number >= low && number <= high)) return std::nullopt;
    return static_cast<float>(number);
}

/// Compact text. Unlike `dump`, it does not throw on a string that is not UTF-8.
template <class AnyJson>
std::string ToJsonText(const AnyJson& value) {
    return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

}  // namespace quintrel
