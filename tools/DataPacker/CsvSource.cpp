/*
 * Reads an edited CSV file into a header and numbered rows, refusing what the game's reader would
 * take wrongly, and turns rows into the stored form. Reading uses the game's own row reader and
 * adds the checks around it, so both agree on where a row ends.
 */
#include "DataPacker/CsvSource.h"

#include "Engine/Services/Files.h"
#include "Tools/ByteReader.h"
#include "Tools/DataTool.h"
#include "Tools/Parse.h"

namespace quintrel {

namespace {

/// The game's reader would silently drop what stands before or after a quote in the middle of a cell.
bool HasStrayQuote(std::string_view row) {
    // An opening quote needs a comma, a quote or the start before it, and a closing one the same
    // or the end after it. In a"b the neighbour is a, so it is stray. A doubled quote closes and
    // opens again, each half seeing the other.
    bool quoted = false;
    for (std::size_t at = row.find('"'); at != std::string_view::npos; at = row.find('"', at + 1)) {
        const bool atEdge = quoted ? at + 1 == row.size() : at == 0;
        const char outside = atEdge ? ',' : row[quoted ? at + 1 : at - 1];
        if (outside != ',' && outside != '"') return true;
        quoted = !quoted;
    }
    return false;
}

std::string Escaped(std::string_view cell) {
    const std::string text = ReplaceAll(cell, "\n", "\\n");
    return text.find_first_of(",\"") == std::string::npos ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

}  // namespace

Result<CsvSource> CsvSource::Read(const Path& file) {
    const auto read = Files::ReadText(file);
    if (!read) return Failure{read.Error()};
    const std::string text = ReplaceAll(*read, "\r\n", "\n");

    CsvSource source;
    ByteReader reader(AsBytes(text));
    int line = 1;
    std::size_t counted = 0;
    // Skips blank lines and stops when nothing but line breaks is left.
    for (std::size_t start; (start = text.find_first_not_of('\n', reader.Offset())) != std::string::npos;) {
        // Counts on from the start of the previous row, so line breaks inside a quoted cell are
        // included and the text is not counted again from the top.
        line += LineAt(std::string_view(text).substr(counted), start - counted) - 1;
        counted = start;
        const CsvRow* row = reader.ReadCSV();
        if (!row) return Refuse(file, line, "a quote is never closed");
        if (HasStrayQuote(TrimBlanks(std::string_view(text).substr(start, reader.Offset() - start)))) {
            return Refuse(file, line, "a cell with a quote must be in quotes, with its own quotes doubled");
        }
        // This is 0 until the header has been read, which makes the first row the header.
        const int expected = Count(source.Header.Values);
        if (expected > 0 && row->size() != expected) {
            return Refuse(file, line, "{} cells where the header has {}", row->size(), expected);
        }
        CsvLine& target = expected == 0 ? source.Header : source.Rows.emplace_back();
        target = {line, Cells(row->begin(), row->end())};
    }
    if (source.Header.Values.empty()) return Refuse(file, 1, "there is no header");
    return source;
}

std::string StoredTable(const std::vector<Cells>& rows) {
    std::string csv;
    for (const Cells& row : rows) {
        // The cells a and b become the line *,a,b.
        csv += '*';
        for (const std::string& cell : row) csv += ',' + Escaped(cell);
        csv += '\n';
    }
    return DataTool::Encrypt(csv);
}

}  // namespace quintrel
