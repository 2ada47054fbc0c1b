/*
 * Expands an SVG template into finished documents, one for each row of its palette or a single one
 * without a palette. ExpandSvg first reads the raw source for its palette, then runs Expand per
 * row, which fills placeholders and splices in includes recursively. Values flow inwards: a row's
 * values reach the includes, where an include's own attributes take precedence. Each palette or
 * include that is found is added to `alsoRead`, which the caller passes in and keeps.
 */
#include "Packer/SvgTemplate.h"

#include <optional>
#include <regex>
#include <sstream>

namespace quintrel {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kIncludeOpen = "<?include ";
constexpr auto kNowhere = std::string::npos;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? ""
                             : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Picks up name="value" pairs from any text, so it serves both the svg tag and include directives.
// Single quotes are not recognised, and the last of two equal names wins.
SvgValues AttributesIn(const std::string& tag) {
    static const std::regex kAttribute(R"re(([\w:-]+)="([^"]*)")re");
    SvgValues attributes;
    for (std::sregex_iterator it(tag.begin(), tag.end(), kAttribute), end; it != end; ++it) {
        attributes[(*it)[1]] = (*it)[2];
    }
    return attributes;
}

SvgValues RootAttributesIn(const std::string& text) {
    const std::size_t start = text.find("<svg");
    return start == kNowhere ? SvgValues{} : AttributesIn(text.substr(start, text.find('>', start) - start));
}

/// Looks beside `from`, then in each folder above it.
std::optional<Path> FindNear(const Path& from, const std::string& name) {
    // For /a/b/c.svg this tries /a/b, then /a, then /. The root has no relative path, which ends
    // the loop once it has been tried.
    for (Path folder = std::filesystem::absolute(from); folder.has_relative_path();) {
        folder = folder.parent_path();
        std::error_code error;
        // Normalised, so that a name with ".." in it does not list the same file twice in a set of
        // paths.
        if (std::filesystem::is_regular_file(folder / name, error)) return (folder / name).lexically_normal();
    }
    return std::nullopt;
}

// The key is the row's first cell, which also stands in Values under the first heading.
struct PaletteRow {
    std::string Key;
    SvgValues Values;
};

Result<std::vector<PaletteRow>> ReadPalette(const Path& file) {
    const auto text = ReadSource(file);
    if (!text) return Failure{text.Error()};
    std::vector<std::string> header;
    std::vector<PaletteRow> rows;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Blank lines are passed over but still counted, so refusals name the right line.
        if (Trimmed(line).empty()) continue;
        std::vector<std::string> cells;
        // std::getline yields no cell after a final comma. With one more added, "a,b," gives three
        // cells, the last of them empty.
        std::istringstream row(line + ",");
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(Trimmed(cell));
        // The first line that is not blank names the columns.
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.size() != header.size()) {
            return Refuse(file, number, "{} cells under a header of {}", cells.size(), header.size());
        }
        rows.push_back({.Key = cells.front()});
        for (int i = 0; i < Count(cells); ++i) rows.back().Values[header[i]] = cells[i];
    }
    if (rows.empty()) return Refuse(file, 1, "a palette needs a header and a row");
    return rows;
}

Result<std::string> FillPlaceholders(const Path& file, std::string text, const SvgValues& values) {
    for (std::size_t at = text.find("{{"); at != kNowhere; at = text.find("{{", at)) {
        const std::size_t end = text.find("}}", at);
        if (end == kNowhere) return Refuse(file, LineAt(text, at), "a placeholder is not closed");
        // Taken exactly as written, so blanks inside the braces count as part of the name.
        const std::string name = text.substr(at + 2, end - at - 2);
        const auto value = values.find(name);
        if (value == values.end()) return Refuse(file, LineAt(text, at), "nothing gives '{}' a value", name);
        text.replace(at, end + 2 - at, value->second);
        // Steps over the inserted value, so braces within a value are not filled in turn and
        // cannot loop.
        at += value->second.size();
    }
    return text;
}

// `depth` is 0 for the source itself and grows by one with each include inside another.
Result<std::string> Expand(const Path& file, const SvgValues& values, std::set<Path>& alsoRead, int depth) {
    auto read = ReadSource(file);
    // Comes before the includes are looked for, so an include directive may itself hold
    // placeholders.
    if (read) read = FillPlaceholders(file, *read, values);
    if (!read) return read;
    std::string& text = *read;
    // Lettering would depend on the fonts of the machine that packs it.
    if (const std::size_t at = text.find("<text"); at != kNowhere) {
        return Refuse(file, LineAt(text, at), "art holds no text: draw it as paths");
    }

    // The search resumes where the fragment was put in; its own includes are already expanded by
    // then.
    for (std::size_t at = text.find(kIncludeOpen); at != kNowhere; at = text.find(kIncludeOpen, at)) {
        const int line = LineAt(text, at);
        const std::size_t start = at + kIncludeOpen.size(), end = text.find("?>", at);
        if (end == kNowhere) return Refuse(file, line, "an include is not closed");
        // No record of open files is kept: an include met at depth 16 is taken as proof of a
        // circle.
        if (depth == kMaxIncludeDepth) return Refuse(file, line, "the includes go round in a circle");
        const std::string directive = text.substr(start, end - start);
        const std::string name = directive.substr(0, directive.find_first_of(" \r\n"));
        // Searched from the file that holds the directive, not from the outermost source.
        const auto found = FindNear(file, name);
        if (!found) return Refuse(file, line, "cannot find '{}'", name);
        alsoRead.insert(*found);

        SvgValues inner = AttributesIn(directive);
        // Insert does not overwrite, so attributes on the directive win over the values passed
        // down.
        inner.insert(values.begin(), values.end());
        auto fragment = Expand(*found, inner, alsoRead, depth + 1);
        if (!fragment) return fragment;
        // Keeps later line numbers true to the file: the fragment shrinks to one line, and a
        // directive that spanned three lines gives back its two line breaks.
        std::ranges::replace(*fragment, '\n', ' ');
        fragment->append(std::ranges::count(directive, '\n'), '\n');
        text.replace(at, end + 2 - at, *fragment);
    }
    return read;
}

/// The rows of the palette that a source names, or one row without a key when it names none.
Result<std::vector<PaletteRow>> RowsOf(const Path& source, std::set<Path>& alsoRead) {
    const auto text = ReadSource(source);
    if (!text) return Failure{text.Error()};
    // Read from the raw text, before there are values to fill in, so the palette's name cannot be
    // a placeholder.
    const std::string name = RootAttributesIn(*text)["data-palette"];
    // One blank row makes the caller's loop produce a single document.
    if (name.empty()) return std::vector<PaletteRow>(1);
    const auto palette = FindNear(source, name);
    if (!palette) return Refuse(source, LineAt(*text, text->find("data-palette")), "cannot find '{}'", name);
    alsoRead.insert(*palette);
    return ReadPalette(*palette);
}

}  // namespace

SvgValues SvgDocument::RootAttributes() const {
    return RootAttributesIn(Text);
}

// Stops at the first row that fails and returns none of the documents.
Result<std::vector<SvgDocument>> ExpandSvg(const Path& source, std::set<Path>& alsoRead,
                                           const SvgValues& values) {
    auto rows = RowsOf(source, alsoRead);
    if (!rows) return Failure{rows.Error()};
    std::vector<SvgDocument> documents;
    for (PaletteRow& row : *rows) {
        // A palette column wins over a value of the same name from the caller.
        row.Values.insert(values.begin(), values.end());
        auto text = Expand(source, row.Values, alsoRead, 0);
        if (!text) return Failure{text.Error()};
        // Read after expansion, so data-name can hold a placeholder that differs by row. Without
        // it, icon.svg with the key "red" is called "icon_red", and with no key just "icon".
        std::string name = RootAttributesIn(*text)["data-name"];
        if (name.empty()) name = source.stem().string() + (row.Key.empty() ? "" : "_" + row.Key);
        documents.push_back({std::move(name), source, std::move(*text)});
    }
    return documents;
}

}  // namespace quintrel
