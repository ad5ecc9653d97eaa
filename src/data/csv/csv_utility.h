// Builds a list, or a dictionary by the row's PrimaryKey(), from a table. Every failure throws and ends the load.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/text/format.h"
#include "data/csv/csv_mapper.h"

namespace SWUtility::CSVUtility {

// The transparent comparison lets a dictionary with string keys be searched by a string_view
// without building a string.
template <class Key, class Row>
using Dictionary = std::map<Key, Row, std::less<>>;

namespace detail {

template <class Row>
void AddRow(std::vector<Row>& rows, Row row) {
    rows.push_back(std::move(row));
}

// Chosen over the list's overload by the container's type, so MapperInto serves both.
template <class Key, class Row>
void AddRow(Dictionary<Key, Row>& rows, Row row) {
    // The key is copied out first because the row is moved from in the next statement, and the
    // message still needs the key.
    const Key key = row.PrimaryKey();
    const bool isNew = rows.emplace(key, std::move(row)).second;
    if (!isNew) throw DataParserException(base::Format("Two rows have the key {0}", key));
}

// The callback shares ownership of the container, so rows that arrive on a later frame still have
// a place to go even if the caller has dropped its pointer.
template <class Row, class Container>
std::shared_ptr<CSVParser> MapperInto(std::shared_ptr<Container> rows) {
    auto mapper = std::make_shared<CSVAssetMapper<Row>>();
    mapper->Callback = [rows](Row row) { AddRow(*rows, std::move(row)); };
    return mapper;
}

template <class Row, class Container>
std::shared_ptr<Container> Load(const CSVSource& source, const base::Action& loadedCallback) {
    auto rows = std::make_shared<Container>();
    // This temporary is the mapper's only owner here. A synchronous load is finished before it
    // goes, and an asynchronous one holds the mapper itself.
    MapperInto<Row>(rows)->LoadPath(source, loadedCallback);
    return rows;
}

template <class Row, class Container>
Container Deserialize(std::string_view text) {
    const auto rows = std::make_shared<Container>();
    MapperInto<Row>(rows)->Load(text);
    // The mapper and its share of the container are gone by now, so the contents can be moved out;
    // without the move they would be copied.
    return std::move(*rows);
}

}  // namespace detail

// From an asynchronous source the container comes back empty, and is complete when `loadedCallback` is called.
template <class Row>
auto LoadList(const CSVSource& source, const base::Action& loadedCallback = {}) {
    return detail::Load<Row, std::vector<Row>>(source, loadedCallback);
}

// Key cannot be deduced and is named first, as in LoadDictionary<int, Row>(source).
template <class Key, class Row>
auto LoadDictionary(const CSVSource& source, const base::Action& loadedCallback = {}) {
    return detail::Load<Row, Dictionary<Key, Row>>(source, loadedCallback);
}

template <class Row>
std::vector<Row> DeserializeList(std::string_view text) {
    return detail::Deserialize<Row, std::vector<Row>>(text);
}

// The parsers return values of their own and not views, so `text` need not outlive the call.
template <class Key, class Row>
Dictionary<Key, Row> DeserializeDictionary(std::string_view text) {
    return detail::Deserialize<Row, Dictionary<Key, Row>>(text);
}

}  // namespace SWUtility::CSVUtility
