// The game's recycling list: the engine's, fed by a cell pool, with two more ways to scroll to a row.
#pragma once

#include "RecycledList/CellPool.h"

namespace quintrel {

class RecycledScrollList : public RecyclingList {
public:
    void SetPool(CellPool& pool);
    CellPool& Pool() const { return *mPool; }

    /// Shows the bank's rows afresh, beginning with that one.
    void Reload(int startIndex = 0);

    /// The cells in view, in row order.
    template <class Cell>
    std::vector<Cell*> ShowList() const {
        std::vector<Cell*> cells;
        for (const auto& [index, node] : ShownCells()) {
            if (auto* cell = node->template Get<Cell>()) cells.push_back(cell);
        }
        return cells;
    }

    /// Null while that row is out of view.
    template <class Cell>
    Cell* ShownCell(int index) const {
        const auto found = ShownCells().find(index);
        return found == ShownCells().end() ? nullptr : found->second->template Get<Cell>();
    }

    /// As near as the list's ends allow.
    void ScrollToCellImmidiate(int index, float offset = 0, ScrollMode mode = ScrollMode::ToCenter);

    using RecyclingList::ScrollToCellWithinTime;
    /// Travels from the line of `preIndex` at an even pace, for longer the more lines lie between; `time`
    /// only has to be positive. It replaces a running scroll, whose callback is dropped.
    void ScrollToCellWithinTime(int preIndex, int index, float time, float offset, ScrollMode mode,
                                Action callback);

private:
    /// Moves at most `length` towards the row; true when there is no further to go.
    bool StepTowards(int index, float offset, ScrollMode mode, float length);
    Routine Travel(float path, float duration, int index, float offset, ScrollMode mode, Action callback);

    CellPool* mPool = nullptr;
};

}  // namespace quintrel
