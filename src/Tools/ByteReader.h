// Splits UTF-8 text into lines and CSV rows.
#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Types.h"
#include "Tools/BetterList.h"

namespace quintrel {

using CsvRow = BetterList<std::string>;

/// What CSV from outside may hold: rows, remarks among them, and cells in a row. Each is counted before
/// the row or cell beyond it is made.
struct CsvBounds {
    static constexpr int kAny = std::numeric_limits<int>::max();

    int Rows = kAny;
    int Cells = kAny;
};

class ByteReader {
public:
    explicit ByteReader(ByteView bytes, CsvBounds bounds = {}) : mBuffer(AsText(bytes)), mBounds(bounds) {}
    /// Nothing when the file cannot be opened.
    static std::optional<ByteReader> Open(const std::filesystem::path& path);

    bool canRead() const { return mOffset < mBuffer.size(); }
    std::size_t Offset() const { return mOffset; }

    /// Nothing at the end of the data.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    /// The next row, good until the next call; null at the end, when a quote is never closed, and where
    /// the text goes beyond its bounds. A quoted cell may hold commas, line breaks and doubled quotes;
    /// backslash and n is a line break.
    const CsvRow* ReadCSV();
    /// Whether the rows came to an end at a bound.
    bool PassedBounds() const { return mPassedBounds; }
    /// The remaining lines of the form `key = value`, less those that begin with "//".
    std::map<std::string, std::string> ReadDictionary();

private:
    bool ReadQuotedCell(std::string& line, std::size_t& position);

    /// Null, and marks the bounds as passed.
    const CsvRow* Refuse();

    std::string mBuffer;
    std::size_t mOffset = 0;
    CsvRow mTemp;
    CsvBounds mBounds;
    int mRows = 0;
    bool mPassedBounds = false;
};

}  // namespace quintrel
