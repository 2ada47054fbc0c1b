/*
 * Keeps cells only for the items in or near the view, taking them from the owner's templates and
 * handing them back as they scroll out. RefillCells fixes the item count and the content's height,
 * and OnScrolled then compares each item's place with the view. Places are computed from the index
 * alone, so an item needs no cell to be scrolled to.
 */
#include "Engine/Ui/RecyclingList.h"

#include "Engine/Core/Application.h"

namespace quintrel {

void RecyclingList::ClearCells() {
    // With a count of zero, a scroll before the next refill shows no cells.
    mFilledCount = 0;
    for (const auto& [index, cell] : std::exchange(mCells, {})) Templates->ReturnObject(*cell);
}

void RecyclingList::RefillCells(int startIndex) {
    ClearCells();
    StopMovement();
    mFilledCount = TotalCount;
    // LineStart counts a gap after every line, so the last is taken off: three lines of 100 with a
    // spacing of 10 and no padding give 330 - 10 = 320.
    const float height = LineStart(LineCount()) - (LineCount() > 0 ? Spacing.y : 0) + EndPadding;
    const float edge = ReverseDirection ? 0 : 1;
    Content->SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge}).SetSizeDelta({0, height}).At(Vec2{0});

    const float skipped = LineStart(std::clamp(startIndex / Columns, 0, LineCount())) - StartPadding;
    MoveContent({0, ReverseDirection ? -skipped : skipped});
}

void RecyclingList::RefreshCells() {
    // Walks a copy, so the owner may change the cells while it provides data.
    for (const auto& [index, cell] : std::map(mCells)) Data->ProvideData(*cell, index);
}

float RecyclingList::LineStart(int line) const {
    const auto lines = static_cast<float>(line);
    return StartPadding + (Sizes ? Sizes->GetItemsSize(line * Columns).y : CellSize.y * lines) +
           Spacing.y * lines;
}

Rect RecyclingList::RoomInContent(int index) const {
    const int line = index / Columns;
    const float start = LineStart(line);
    const float height = LineStart(line + 1) - Spacing.y - start;
    // Columns are centred on zero: three lie at -1, 0 and 1, two at -0.5 and 0.5.
    const float column = static_cast<float>(index % Columns) - static_cast<float>(Columns - 1) / 2;
    const float middle = start + height / 2;
    return Rect::Around({column * (CellSize.x + Spacing.x), ReverseDirection ? middle : -middle},
                        {CellSize.x, height});
}

Rect RecyclingList::CellBounds(int index) const {
    return Content->ToParent().Bounds(RoomInContent(index));
}

// How far the content must move upwards; a negative answer means down.
float RecyclingList::DistanceTo(int index, ScrollMode mode) const {
    const Rect view = GetNode().LocalRect();
    const Rect cell = CellBounds(index);
    const float toTop = view.Max.y - cell.Max.y;
    const float toBottom = view.Min.y - cell.Min.y;
    switch (mode) {
        case ScrollMode::ToStart: return ReverseDirection ? toBottom : toTop;
        case ScrollMode::ToCenter: return view.Centre().y - cell.Centre().y;
        // In a view from 0 to 300, a cell from -40 to 60 gives 40 and one from 260 to 360 gives
        // -60. A cell wholly in view gives 0.
        case ScrollMode::JustAppear: return toBottom > 0 ? toBottom : std::min(toTop, 0.0f);
    }
    return 0;
}

void RecyclingList::OnScrolled() {
    // Showing or returning a cell can lead back here while the map is being changed.
    if (mRebuilding) return;
    mRebuilding = true;
    const Rect view = GetNode().LocalRect().Grown({0, Margin});
    const auto inView = [&](int index) {
        const Rect cell = CellBounds(index);
        return cell.Max.y > view.Min.y && cell.Min.y < view.Max.y;
    };
    // Cells go back before new ones are taken, so that the owner's pool can serve them.
    for (auto shown = mCells.begin(); shown != mCells.end();) {
        if (inView(shown->first)) {
            ++shown;
        } else {
            // The iterator steps on before its element is taken out, which would otherwise leave
            // it invalid.
            Templates->ReturnObject(*mCells.extract(shown++).mapped());
        }
    }
    for (int index = 0; index < mFilledCount; ++index) {
        if (!mCells.contains(index) && inView(index)) ShowCell(index);
    }
    mRebuilding = false;
}

void RecyclingList::ShowCell(int index) {
    Node* cell = Templates->GetObject(index);
    // An item without a cell is not recorded, so it is asked for again at the next scroll.
    if (!cell) return;
    const auto placed = mCells.emplace(index, cell).first;
    cell->SetParent(*Content);
    if (const auto next = std::next(placed); next != mCells.end()) {
        // Moved to the end first, so that it does not stand before its neighbour and shift the
        // index read next.
        cell->SetAsLastSibling();
        cell->SetSiblingIndex(next->second->SiblingIndex());
    }
    // Subtracting the centre of the cell's own rectangle centres it in its room whatever its pivot
    // is.
    cell->SetAnchor(Content->Pivot()).At(RoomInContent(index).Centre() - cell->LocalRect().Centre());
    Data->ProvideData(*cell, index);
}

void RecyclingList::ScrollToCellWithinTime(int index, float seconds, float offset, ScrollMode mode,
                                           Action done) {
    StopAllRoutines();
    StopMovement();
    StartRoutine(Scroll(index, seconds, offset, mode, std::move(done)));
}

Routine RecyclingList::Scroll(int index, float seconds, float offset, ScrollMode mode, Action done) {
    for (float left = seconds; left > 0;) {
        co_await NextFrame();
        // A share of the distance that is left: with 0.5 seconds to go, a frame of 0.1 covers a
        // fifth, the next a quarter of the rest. The last covers all of it. Measuring anew each
        // frame also corrects for a drag, during which the time runs on.
        const float share = std::min(App().DeltaTime() / left, 1.0f);
        left -= App().DeltaTime();
        if (!IsDragging()) MoveContent({0, (DistanceTo(index, mode) + offset) * share});
    }
    Call(done);
}

}  // namespace quintrel
