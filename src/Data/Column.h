// How a row class tells the table reader, and the packer, which field a column of a given name fills.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Tools/Parse.h"

namespace quintrel {

/// Each answers false, and leaves the field alone, when the text is no value of the field's type.
inline bool ParseCell(std::string_view text, std::string& field) {
    field = text;
    return true;
}

inline bool ParseCell(std::string_view text, bool& field) {
    const std::string word = ToLower(TrimBlanks(text));
    if (word != "true" && word != "false") return false;
    field = word == "true";
    return true;
}

template <class Number>
requires std::is_arithmetic_v<Number>
bool ParseCell(std::string_view text, Number& field) {
    const auto number = ParseNumber<Number>(text);
    if (number) field = *number;
    return number.has_value();
}

/// By number, or by name through the enumeration's own `FromName`.
template <class Enum>
requires std::is_enum_v<Enum>
bool ParseCell(std::string_view text, Enum& field) {
    const auto number = ParseNumber<std::underlying_type_t<Enum>>(text);
    if (number) field = static_cast<Enum>(*number);
    return number || FromName(text, field);
}

template <class Row>
struct Column {
    using Setter = std::function<bool(Row&, std::string_view)>;

    Column(std::string_view name, Setter set) : Name(name), Set(std::move(set)) {}

    template <class Field>
    Column(std::string_view name, Field Row::*field)
        : Name(name),
          Set([field](Row& row, std::string_view text) { return ParseCell(text, row.*field); }),
          IsEnum(std::is_enum_v<Field>) {}

    std::string_view Name;
    Setter Set;
    bool IsEnum = false;
};

template <class Row>
using ColumnList = std::vector<Column<Row>>;

/// Null when no column has that name.
template <class Row>
const Column<Row>* FindColumn(std::string_view name) {
    static const ColumnList<Row> columns = Row::Columns();
    const auto found = std::ranges::find(columns, name, &Column<Row>::Name);
    return found == columns.end() ? nullptr : &*found;
}

}  // namespace quintrel
