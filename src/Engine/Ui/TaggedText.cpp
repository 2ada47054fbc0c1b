/*
 * Cuts an opening tag, a closing tag or a run of plain text off the front until nothing is left,
 * while a stack holds the colours still open.
 */
#include "Engine/Ui/TaggedText.h"

#include <charconv>

#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

/// Takes an opening tag off the front of the text, if one is there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const char* digits = text.data() + kOpen.size();
    std::uint32_t value = 0;
    // Eight digits end in the alpha: FF000080 has an alpha of 128 / 255. The text is left
    // untouched unless the whole tag is valid.
    const auto count = std::from_chars(digits, text.data() + text.size(), value, 16).ptr - digits;
    const std::string_view rest = text.substr(kOpen.size() + count);
    if ((count != 6 && count != 8) || !rest.starts_with('>')) return std::nullopt;
    text = rest.substr(1);
    return count == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace

TaggedText TaggedText::Parse(std::string_view text) {
    if (text.find(kOpen) == std::string_view::npos) return {std::string(text)};
    TaggedText result;
    // The bottom entry means no colour and is never popped; a closing tag without an opening one
    // stays as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            open.push_back(color);
        } else if (open.size() > 1 && text.starts_with(kClose)) {
            open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            // Searching from 1 takes at least one character, so a stray '<' cannot stall the loop.
            const std::string_view run = text.substr(0, text.find('<', 1));
            result.Plain += run;
            result.Colors.insert(result.Colors.end(), utf8::Length(run), open.back());
            text.remove_prefix(run.size());
        }
    }
    return result;
}

}  // namespace quintrel
