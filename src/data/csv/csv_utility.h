// Builds a list, or a dictionary by the row's PrimaryKey(), from a table. Every failure throws and ends the load.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/text/format.h"
#include "data/csv/csv_asset_loader.h"
#include "data/csv/csv_mapper.h"

namespace SWUtility::CSVUtility {

template <class Key, class Row>
using Dictionary = std::map<Key, Row, std::less<>>;

template <class Row>
void AddRows(std::string_view text, std::vector<Row>& rows) {
    MapCSVRows<Row>(text, [&rows](Row row) { rows.push_back(std::move(row)); });
}

template <class Key, class Row>
void AddRows(std::string_view text, Dictionary<Key, Row>& rows) {
    MapCSVRows<Row>(text, [&rows](Row row) {
        const Key key = row.PrimaryKey();
        const bool isNew = rows.emplace(key, std::move(row)).second;
        if (!isNew) throw DataParserException(base::Format("Two rows have the key {0}", key));
    });
}

// From an asynchronous source the container comes back empty, and is complete when `loadedCallback` is called.
template <class Container>
std::shared_ptr<Container> Load(const CSVSource& source, const base::Action& loadedCallback = {}) {
    auto rows = std::make_shared<Container>();
    CSVAssetLoader::LoadPath(source, [rows, loadedCallback](std::string_view text) {
        AddRows(text, *rows);
        if (loadedCallback) loadedCallback();
    });
    return rows;
}

template <class Row>
auto LoadList(const CSVSource& source, const base::Action& loadedCallback = {}) {
    return Load<std::vector<Row>>(source, loadedCallback);
}

template <class Key, class Row>
auto LoadDictionary(const CSVSource& source, const base::Action& loadedCallback = {}) {
    return Load<Dictionary<Key, Row>>(source, loadedCallback);
}

template <class Row>
std::vector<Row> DeserializeList(std::string_view text) {
    std::vector<Row> rows;
    AddRows(text, rows);
    return rows;
}

template <class Key, class Row>
Dictionary<Key, Row> DeserializeDictionary(std::string_view text) {
    Dictionary<Key, Row> rows;
    AddRows(text, rows);
    return rows;
}

}  // namespace SWUtility::CSVUtility
