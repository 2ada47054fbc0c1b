/*
 * Cells go round between the view and a store of spares keyed by template name. GetObject takes
 * one for a row's template and stamps it with that name, ProvideData binds the row, and
 * ReturnObject files the cell back by its stamp.
 */
#include "RecycledList/CellPool.h"

#include "Tools/GameTool.h"

namespace quintrel {

Node* CellPool::GetObject(int index) {
    const LoopListBankData* row = Bank->GetLoopListBankData(index);
    const int type = Bank->GetCellPreferredTypeIndex(index);
    if (!row || type < 0 || type >= Count(ItemList)) {
        LogWarning("Row {} of {} has no cell template with index {}", index, GetNode().Path(), type);
        return nullptr;
    }
    const Template& recipe = ItemList[type];
    ScrollIndexCallbackBase* cell = GameTool::GetObjectFromPool(recipe, mSpareCells[recipe.Name], GetNode());
    if (!cell) return nullptr;
    // ReturnObject looks up the spares by this name, so it has to be the key used above.
    cell->TemplateName = recipe.Name;
    cell->UniqueID = row->UniqueID;
    return &cell->GetNode();
}

void CellPool::ReturnObject(Node& cell) {
    auto* item = cell.Get<ScrollIndexCallbackBase>();
    // Without the cell component there is no template name to file the object under.
    if (!item) return cell.SetActive(false).Destroy();
    GameTool::ReturnObjectToPool(item, mSpareCells[item->TemplateName], GetNode());
}

void CellPool::ProvideData(Node& cell, int index) {
    auto* item = cell.Get<ScrollIndexCallbackBase>();
    const LoopListBankData* row = Bank->GetLoopListBankData(index);
    if (!item || !row) return;
    item->ScrollCellIndex(index, row->Content);
    OnCellBound.Raise(*item);
}

}  // namespace quintrel
