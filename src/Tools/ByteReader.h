// Splits UTF-8 text into lines and CSV rows.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Types.h"
#include "Tools/BetterList.h"

namespace quintrel {

using CsvRow = BetterList<std::string>;

class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mBuffer(AsText(bytes)) {}
    /// Nothing when the file cannot be opened.
    static std::optional<ByteReader> Open(const std::filesystem::path& path);

    bool canRead() const { return mOffset < mBuffer.size(); }
    std::size_t Offset() const { return mOffset; }

    /// Nothing at the end of the data.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    /// The next row, good until the next call; null at the end, and when a quote is never closed.
    /// A quoted cell may hold commas, line breaks and doubled quotes; backslash and n is a line break.
    const CsvRow* ReadCSV();
    /// The remaining lines of the form `key = value`, less those that begin with "//".
    std::map<std::string, std::string> ReadDictionary();

private:
    bool ReadQuotedCell(std::string& line, std::size_t& position);

    std::string mBuffer;
    std::size_t mOffset = 0;
    CsvRow mTemp;
};

}  // namespace quintrel
