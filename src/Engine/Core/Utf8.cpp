/*
 * Decodes, encodes and edits UTF-8 by code point. Reading goes through Take, which consumes at
 * least one byte a call, so the loops end on malformed text too. Cutting works on the original
 * bytes, while reversing, trimming and wrapping decode to char32_t and encode again, which turns
 * malformed bytes into U+FFFD.
 */
#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quintrel::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest code point that needs 1, 2, 3 and 4 bytes, then the end of Unicode.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};
constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    U"\u2028\u2029\u202F\u205F\u3000";

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own and may not appear in UTF-8.
bool IsScalar(char32_t point) {
    return point < kFirstOfLength.back() && (point < 0xD800 || point > 0xDFFF);
}

/// Takes one code point off the front of a text that is not empty.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes first, so that a failure below costs that byte alone and reading resumes
    // at the next one.
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, a sequence of 3. ASCII has none, and
    // a stray continuation byte has one.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Keeps the payload of the lead byte: for a length of 3 the mask is 0x0F, so 0xE2 leaves 2.
    char32_t point = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (byte & 0x3F);
    }
    // Turns down surrogates and overlong forms, such as 0xC0 0x80, which spells 0 in two bytes.
    if (point < kFirstOfLength[length - 1] || !IsScalar(point)) return kReplacement;
    text.remove_prefix(length - 1);
    return point;
}

void Append(std::string& text, char32_t point) {
    // The first bound above the point stands at the index that is its length: for U+20AC that is
    // 0x10000, at index 3.
    const auto length = std::ranges::upper_bound(kFirstOfLength, point) - kFirstOfLength.begin();
    // The cast to char keeps the low byte of this: 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
    // U+20AC thus becomes E2 82 AC. ASCII carries no marker.
    const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(marker | point >> (6 * (length - 1)));
    for (auto rest = length - 2; rest >= 0; --rest)
        text += static_cast<char>(0x80 | (point >> (6 * rest) & 0x3F));
}

std::string_view Skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) Take(text);
    return text;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += Take(text);
    return points;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) Append(text, IsScalar(point) ? point : kReplacement);
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::string Prefix(std::string_view text, int count) {
    // Whatever Skip leaves over is subtracted from the size, so the bytes are copied unchanged,
    // malformed ones included. A count of zero or less gives an empty text.
    return std::string(text.substr(0, text.size() - Skip(text, count).size()));
}

std::string After(std::string_view text, int count) {
    return std::string(Skip(text, count));
}

std::string Reverse(std::string_view text) {
    std::u32string points = Decode(text);
    std::ranges::reverse(points);
    return Encode(points);
}

std::string Trim(std::string_view text) {
    const std::u32string points = Decode(text);
    const auto first = points.find_first_not_of(kWhiteSpace);
    // Nothing but white space, or nothing at all; substr would throw on npos.
    if (first == points.npos) return {};
    return Encode(points.substr(first, points.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string Wrap(std::string_view text, int width) {
    const std::u32string points = Decode(text);
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    std::u32string wrapped;
    std::size_t lineStart = 0;
    for (const char32_t point : points) {
        // The line is full and another point is coming. A newline needs no break, as it ends the
        // line itself.
        if (wrapped.size() - lineStart == limit && point != U'\n') {
            const std::size_t breakAt = wrapped.find_last_of(U" /");
            // A blank or slash before lineStart belongs to an earlier line.
            const bool hasBreak = breakAt != std::u32string::npos && breakAt >= lineStart;
            if (hasBreak && wrapped[breakAt] == U' ') {
                wrapped[breakAt] = U'\n';
                // What followed the blank now opens the new line: with a width of 4, "ab cd"
                // becomes "ab" and "cd".
                lineStart = breakAt + 1;
            } else {
                // A slash stays at the end of its line, so "ab/cd" at a width of 4 becomes "ab/"
                // and "cd".
                const std::size_t after = hasBreak ? breakAt + 1 : wrapped.size();
                wrapped.insert(after, 1, U'\n');
                lineStart = after + 1;
            }
        }
        wrapped += point;
        if (point == U'\n') lineStart = wrapped.size();
    }
    return Encode(wrapped);
}

}  // namespace quintrel::utf8
