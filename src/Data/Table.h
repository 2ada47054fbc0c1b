// The rows of a data table, in file order and by key. A row stays where it is while others are added.
#pragma once

#include <deque>
#include <map>

namespace quintrel {

template <class Row, class Key = int>
class Table {
public:
    /// False, and nothing changes, when the key is taken.
    bool Add(const Key& key, Row row) {
        const bool added = mIndex.emplace(key, mRows.size()).second;
        if (added) mRows.push_back(std::move(row));
        return added;
    }

    /// Null for an unknown key.
    const Row* Find(const Key& key) const {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? nullptr : &mRows[found->second];
    }

    const std::deque<Row>& Rows() const { return mRows; }
    bool Empty() const { return mRows.empty(); }

private:
    std::deque<Row> mRows;
    std::map<Key, std::size_t> mIndex;
};

}  // namespace quintrel
