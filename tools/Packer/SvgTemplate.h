// Expands an SVG source into plain SVG documents: {{placeholders}}, <?include?> and palettes.
// docs/art.md describes the notation.
#pragma once

#include <map>
#include <set>

#include "Packer/Files.h"

namespace quintrel {

using SvgValues = std::map<std::string, std::string>;

struct SvgDocument {
    std::string Name;
    Path Source;
    /// Every line is where it was in the source: what was included is folded onto one line.
    std::string Text;

    /// The attributes of the svg element.
    SvgValues RootAttributes() const;
};

/// One document for a plain source, and one for each palette row for a family. `values` fill the
/// placeholders that no palette does; the palette and the included files are added to `alsoRead`.
Result<std::vector<SvgDocument>> ExpandSvg(const Path& source, std::set<Path>& alsoRead,
                                           const SvgValues& values = {});

}  // namespace quintrel
