// A vertical list or grid of any length that keeps only its visible cells alive. It borrows cell
// objects from its owner, and has the owner fill each with its row.
#pragma once

#include <map>

#include "Engine/Ui/ScrollView.h"

namespace quintrel {

/// A cell is placed once, when it comes into view; after that its owner may animate it freely.
class RecyclingList : public ScrollView {
public:
    class TemplateSource {
    public:
        virtual ~TemplateSource() = default;
        /// An active cell object for that row; null when there is none.
        virtual Node* GetObject(int index) = 0;
        /// The cell has left the view; the source takes it out of the list.
        virtual void ReturnObject(Node& cell) = 0;
    };

    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual void ProvideData(Node& cell, int index) = 0;
    };

    /// For lists whose lines are not all `CellSize` high.
    class SizeSource {
    public:
        virtual ~SizeSource() = default;
        /// The size of the first `count` rows together, without spacing.
        virtual Vec2 GetItemsSize(int count) = 0;
    };

    enum class ScrollMode { ToStart, ToCenter, JustAppear };

    TemplateSource* Templates = nullptr;
    DataSource* Data = nullptr;
    SizeSource* Sizes = nullptr;
    int TotalCount = 0;
    int Columns = 1;
    /// The room that each cell is centred in.
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    /// Before the first line and after the last.
    float StartPadding = 0, EndPadding = 0;
    /// Row 0 is at the bottom.
    bool ReverseDirection = false;
    /// Cells are kept this far outside the view, for those that draw beyond their room.
    float Margin = 0;

    /// Gives every cell back; the list stays empty until it is refilled.
    void ClearCells();
    /// Takes `TotalCount` anew, and shows that row at the start of the view, or as near as the ends allow.
    void RefillCells(int startIndex = 0);
    /// Has every shown cell filled again.
    void RefreshCells();
    /// Scrolls at an even pace, then calls back. It replaces any scroll that is running.
    void ScrollToCellWithinTime(int index, float seconds, float offset, ScrollMode mode, Action done = {});

    /// Row index to cell.
    const std::map<int, Node*>& ShownCells() const { return mCells; }
    /// The room of any row, shown or not, in the viewport's space.
    Rect CellBounds(int index) const;
    /// How far up the content must move for a row to stand where the mode asks.
    float DistanceTo(int index, ScrollMode mode) const;
    /// True while the list is exchanging cells.
    bool IsRebuilding() const { return mRebuilding; }

protected:
    void OnScrolled() override;

private:
    int LineCount() const { return (std::max(mFilledCount, 0) + Columns - 1) / Columns; }
    /// From the content's start to the start of a line.
    float LineStart(int line) const;
    Rect RoomInContent(int index) const;
    void ShowCell(int index);
    Routine Scroll(int index, float seconds, float offset, ScrollMode mode, Action done);

    std::map<int, Node*> mCells;
    int mFilledCount = 0;
    bool mRebuilding = false;
};

}  // namespace quintrel
