// A CSV source as people edit it, read strictly, and the stored form that the game reads.
#pragma once

#include "Packer/Files.h"

namespace quintrel {

using Cells = std::vector<std::string>;

struct CsvLine {
    int Number = 0;
    Cells Values;
};

struct CsvSource {
    /// Refuses a file with no header, a stray or unclosed quote, and a row unlike the header in length.
    static Result<CsvSource> Read(const Path& file);

    CsvLine Header;
    std::vector<CsvLine> Rows;
};

/// A table as the game stores it: marked rows, enciphered, in Base64. The first row is the header.
std::string StoredTable(const std::vector<Cells>& rows);

}  // namespace quintrel
