// The list in which a table row comes back. It forgives an index out of range, and keeps its room when
// cleared, so one list serves a whole table.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace quintrel {

template <class T>
class BetterList {
public:
    /// Negative, 0 or positive as `left` belongs before, with or after `right`.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    int size() const { return static_cast<int>(mItems.size()); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }
    T& operator[](int index) { return mItems[index]; }
    const T& operator[](int index) const { return mItems[index]; }

    void Add(T item) { Insert(size(), std::move(item)); }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (mItems.size() == mItems.capacity()) mItems.reserve(std::max(kFirstRoom, 2 * size()));
        mItems.insert(Holds(index) ? begin() + index : end(), std::move(item));
    }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(mItems, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (Holds(index)) mItems.erase(begin() + index);
    }

    /// A default value when the list is empty.
    T Pop() {
        if (mItems.empty()) return T{};
        T last = std::move(mItems.back());
        mItems.pop_back();
        return last;
    }

    void Clear() { mItems.clear(); }
    void Release() { mItems = std::vector<T>(); }
    void Trim() { mItems.shrink_to_fit(); }

    const std::vector<T>& ToArray() {
        Trim();
        return mItems;
    }

    /// Equal items keep their order.
    void Sort(const CompareFunc& comparer) {
        std::ranges::stable_sort(mItems,
                                 [&](const T& left, const T& right) { return comparer(right, left) > 0; });
    }

private:
    static constexpr int kFirstRoom = 32;

    bool Holds(int index) const { return index >= 0 && index < size(); }

    std::vector<T> mItems;
};

}  // namespace quintrel
