// Texts are UTF-8, and their lengths, cuts and reversal count code points.
#pragma once

#include <string>
#include <string_view>

namespace quintrel::utf8 {

/// A byte that starts no valid sequence reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

int Length(std::string_view text);
/// The first `count` code points, or all when there are fewer.
std::string Prefix(std::string_view text, int count);
/// What follows the first `count` code points.
std::string After(std::string_view text, int count);
std::string Reverse(std::string_view text);
/// Without the white space, of any script, at either end.
std::string Trim(std::string_view text);
/// Breaks every line longer than `width` code points after its last blank or slash within that width,
/// or at the width where it has none, so that a path breaks between its folders. A blank at a break
/// gives way to it.
std::string Wrap(std::string_view text, int width);

}  // namespace quintrel::utf8
