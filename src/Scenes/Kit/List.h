// A masked, vertically scrolling list that recycles its cells:
//
//     auto& list = kit::List(sheet, *page.DataBank, {"Skin", BuildSkinCell}, {300, 360});
//     list.Columns = 3;
//     ...the bank is filled...  list.Reload();
#pragma once

#include "RecycledList/RecycledScrollList.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel::kit {

/// It fills `parent`. The list places the object that `cell` makes, which carries the cell's component.
template <std::derived_from<RecycledScrollList> ListType = RecycledScrollList>
ListType& List(Node& parent, LoopListBankBase& bank, Template cell, Vec2 cellSize) {
    Node& view = Fill(parent, "List");
    view.Add<Mask>();
    auto& pool = view.AddChild("Pool").Add<CellPool>();
    pool.Bank = &bank;
    pool.ItemList = {std::move(cell)};
    auto& list = view.Add<ListType>();
    list.Content = &view.AddChild("Content");
    list.CellSize = cellSize;
    list.SetPool(pool);
    return list;
}

}  // namespace quintrel::kit
