// The colour tags of a label's text.
#pragma once

#include <optional>

#include "Engine/Core/Types.h"

namespace quintrel {

struct TaggedText {
    /// The text without its tags. What only looks like a tag stays in it.
    std::string Plain;
    /// For each code point of `Plain`, the colour of the innermost tag around it. Empty without tags.
    std::vector<std::optional<Color>> Colors;

    static TaggedText Parse(std::string_view text);
};

}  // namespace quintrel
