// Reads enciphered CSV tables into row objects. The first column holds "*" on the header and on every
// data row; other rows are remarks. A row class lists its fields in `static ColumnList<Row> Columns()`.
#pragma once

#include "Base/TypeName.h"
#include "Bundles/BundleAsset.h"
#include "Data/Column.h"
#include "Data/Table.h"
#include "Engine/Core/Log.h"
#include "Tools/ByteReader.h"
#include "Tools/DataTool.h"

namespace quintrel::DataReader {

/// Nothing stands for a table that is missing or cannot be read.
template <class Row>
using RowList = std::optional<std::vector<Row>>;

/// The stored text of the built-in table "Data/" + fileName; a missing one is logged.
std::optional<std::string> LoadBuiltInText(std::string_view fileName);
/// The main object of the data bundle that ResourcesManager holds; nothing when it holds none.
BundleAsset LoadHeldAsset(std::string_view fileName);

/// The bytes of a text, as they are stored; empty for any other asset.
Bytes GetBytes(const BundleAsset& obj);

/// The next header or data row; null at the end.
const CsvRow* ReadMarkedRow(ByteReader& reader);

/// `columns` is indexed like the cells. Cells beyond the header are ignored.
template <class Row>
Row ReadRow(const CsvRow& cells, const std::vector<const Column<Row>*>& columns, std::string_view fileName) {
    Row row;
    for (int index = 1; index < std::min(cells.size(), Count(columns)); ++index) {
        const Column<Row>* column = columns[index];
        if (!column || cells[index].empty() || column->Set(row, cells[index])) continue;
        LogWarning("error datafile={} fieldinfo={} fieldinfoValue={}{}", fileName, column->Name, cells[index],
                   column->IsEnum ? ":ex:" : "  ID " + cells[1]);
    }
    return row;
}

/// Keeps every row.
struct AnyRow {
    template <class Row>
    bool operator()(const Row& /*row*/) const {
        return true;
    }
};

/// From plain CSV. A table beyond its bounds cannot be read; a table of our own has none. A row that
/// `keeps` refuses is left out as soon as it is read, so that it costs nothing to hold.
template <class Row, class Keeps = AnyRow>
RowList<Row> LoadImportData(ByteView dataBytes, std::string_view fileName, CsvBounds bounds = {},
                            Keeps&& keeps = {}) {
    ByteReader reader(dataBytes, bounds);
    const CsvRow* header = ReadMarkedRow(reader);
    std::vector<const Column<Row>*> columns;
    for (int index = 0; header && index < header->size(); ++index)
        columns.push_back(FindColumn<Row>((*header)[index]));
    std::vector<Row> rows;
    while (const CsvRow* cells = header ? ReadMarkedRow(reader) : nullptr) {
        Row row = ReadRow(*cells, columns, fileName);
        if (keeps(row)) rows.push_back(std::move(row));
    }
    if (reader.PassedBounds()) {
        LogWarning("The table {} has more than {} rows, or a row of more than {} cells", fileName,
                   bounds.Rows, bounds.Cells);
        return std::nullopt;
    }
    if (!header) {
        LogWarning("The table {} has no header", fileName);
        return std::nullopt;
    }
    return rows;
}

/// From the stored form, such as a downloaded text.
template <class Row, class Keeps = AnyRow>
RowList<Row> LoadBundleImportData(std::string_view fileName, std::string_view storedText,
                                  CsvBounds bounds = {}, Keeps&& keeps = {}) {
    return LoadImportData<Row>(DataTool::DecryptToBytes(storedText), fileName, bounds,
                               std::forward<Keeps>(keeps));
}

/// Nothing unless the asset is a text.
template <class Row>
RowList<Row> LoadImportData(const BundleAsset& obj, std::string_view fileName) {
    const auto asset = AssetAs<TextAsset>(obj);
    return asset ? LoadBundleImportData<Row>(fileName, asset->Text) : std::nullopt;
}

/// From the data bundle that is being held.
template <class Row>
RowList<Row> LoadBundleImportData(std::string_view fileName) {
    return LoadImportData<Row>(LoadHeldAsset(fileName), fileName);
}

template <class Row>
RowList<Row> LoadLocalImportData(std::string_view fileName) {
    const auto text = LoadBuiltInText(fileName);
    return text ? LoadBundleImportData<Row>(fileName, *text) : std::nullopt;
}

/// Keyed by ID; of two rows with one id the first is kept. An absent list gives an empty table.
template <class Row>
Table<Row> LoadTable(RowList<Row> list) {
    Table<Row> table;
    for (int index = 0; list && index < Count(*list); ++index) {
        const int key = (*list)[index].ID;
        if (table.Add(key, std::move((*list)[index]))) continue;
        LogInfo("ID ID");
        LogInfo("{}", TypeName<Row>());
        LogInfo("{}", index);
        LogError("{}", key);
    }
    return table;
}

template <class Row>
Table<Row> LoadTable(std::string_view fileName) {
    return LoadTable(LoadLocalImportData<Row>(fileName));
}

template <class Row>
Table<Row> LoadRoomTable(std::string_view storedText, std::string_view fileName, CsvBounds bounds = {}) {
    return LoadTable(LoadBundleImportData<Row>(fileName, storedText, bounds));
}

/// From the data bundle that is being held.
template <class Row>
Table<Row> LoadRoomTable(std::string_view fileName) {
    return LoadTable(LoadBundleImportData<Row>(fileName));
}

/// Null for an unknown key.
template <class Row>
const Row* GetTableRow(const Table<Row>& table, int key) {
    return table.Find(key);
}

/// The rows grouped by a field, each group in file order.
template <class Row, class Key>
std::map<Key, std::vector<Row>> LoadTableList(const std::vector<Row>& list, Key Row::*key) {
    std::map<Key, std::vector<Row>> groups;
    for (const Row& row : list) groups[row.*key].push_back(row);
    return groups;
}

/// One of those groups; null for an unknown key.
template <class Row, class Key>
const std::vector<Row>* GetTableList(const std::map<Key, std::vector<Row>>& groups,
                                     const std::type_identity_t<Key>& key) {
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : &found->second;
}

/// Reads an unciphered built-in table; every column whose name begins with "_" also goes into the
/// row's map `extras`.
template <class Row>
RowList<Row> LoadImportDicData(std::string_view fileName, std::map<std::string, std::string> Row::*extras) {
    const auto text = LoadBuiltInText(fileName);
    RowList<Row> rows = text ? LoadImportData<Row>(AsBytes(*text), fileName) : std::nullopt;
    if (!rows) return rows;
    ByteReader reader(AsBytes(*text));
    const CsvRow header = *ReadMarkedRow(reader);
    for (Row& row : *rows) {
        const CsvRow& cells = *ReadMarkedRow(reader);
        for (int index = 1; index < std::min(cells.size(), header.size()); ++index) {
            if (header[index].starts_with('_')) (row.*extras)[header[index]] = cells[index];
        }
    }
    return rows;
}

template <class Row>
Table<Row> LoadDicTable(std::string_view fileName, std::map<std::string, std::string> Row::*extras) {
    return LoadTable(LoadImportDicData(fileName, extras));
}

}  // namespace quintrel::DataReader
