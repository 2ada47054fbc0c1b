/*
 * Holds the whole text in memory and moves one offset through it. ReadLine is the base on which
 * ReadCSV and ReadDictionary stand, so calls to any of them continue where the last one stopped.
 * ReadCSV refills one shared row and hands quoted cells to ReadQuotedCell, which may pull in
 * further lines.
 */
#include "Tools/ByteReader.h"

#include "Engine/Services/Files.h"
#include "Tools/Parse.h"

namespace quintrel {

namespace {

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path) {
    const Result<Bytes> bytes = Files::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return ByteReader(*bytes);
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
    if (!canRead()) return std::nullopt;
    const std::size_t start = mOffset;
    const std::size_t end = std::min(mBuffer.find_first_of("\r\n", start), mBuffer.size());
    // Steps over one character only; the "\n" of a "\r\n" is left for the next call to skip as a
    // blank.
    mOffset = std::min(end + 1, mBuffer.size());
    return mBuffer.substr(start, end - start);
}

const CsvRow* ByteReader::Refuse() {
    mPassedBounds = true;
    return nullptr;
}

const CsvRow* ByteReader::ReadCSV() {
    mTemp.Clear();
    if (mPassedBounds) return nullptr;
    // With the limit reached, blank lines alone still count as a proper end; one more line of text
    // marks the bounds as passed.
    if (mRows == mBounds.Rows) return canRead() && ReadLine() ? Refuse() : nullptr;
    const auto first = ReadLine();
    if (!first) return nullptr;
    ++mRows;
    std::string line = WithLineBreaks(*first);
    // Each cell leaves the position on the comma after it, or at the end of the line.
    for (std::size_t position = 0; position <= line.size(); ++position) {
        if (mTemp.size() == mBounds.Cells) return Refuse();
        const std::size_t start = position;
        position = std::min(line.find_first_of(",\"", start), line.size());
        // At the end of the line this reads the string's closing zero, so the last cell is added
        // here; "a,b," gives "a", "b" and an empty cell.
        if (line[position] != '"') {
            mTemp.Add(line.substr(start, position - start));
        } else if (!ReadQuotedCell(line, position)) {
            return nullptr;
        }
    }
    return &mTemp;
}

bool ByteReader::ReadQuotedCell(std::string& line, std::size_t& position) {
    std::string cell;
    for (++position;; ++position) {
        if (position == line.size()) {
            const auto next = ReadLine(false);
            if (!next) return false;
            // The next line is joined to this one, so `position` stays valid and ReadCSV goes on
            // in the joined text.
            line += '\n' + WithLineBreaks(*next);
        }
        // A doubled quote steps to its second half, which is kept: "a""b" gives a"b.
        if (line[position] == '"' && line[++position] != '"') break;
        cell += line[position];
    }
    mTemp.Add(std::move(cell));
    position = std::min(line.find(',', position), line.size());
    return true;
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
    std::map<std::string, std::string> pairs;
    while (const auto line = ReadLine()) {
        const std::string_view text = *line;
        const std::size_t equals = text.find('=');
        // Without '=' `equals` is npos, so the last test drops that line as well as one with
        // nothing after the sign.
        if (text.starts_with("//") || equals == 0 || equals >= text.size() - 1) continue;
        pairs[std::string(TrimBlanks(text.substr(0, equals)))] =
            WithLineBreaks(TrimBlanks(text.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace quintrel
