// Serves a recycling list from a bank: it makes cells from templates, binds each to its row, and keeps
// those that have left the view under its own object for the next rows.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/RecyclingList.h"
#include "RecycledList/LoopListBankBase.h"
#include "RecycledList/ScrollIndexCallbackBase.h"

namespace quintrel {

class CellPool : public Component, public RecyclingList::TemplateSource, public RecyclingList::DataSource {
public:
    LoopListBankBase* Bank = nullptr;
    /// By the bank's type index. Each makes an object with a ScrollIndexCallbackBase.
    std::vector<Template> ItemList;
    /// A cell has been given its row.
    Event<ScrollIndexCallbackBase&> OnCellBound;

    Node* GetObject(int index) override;
    void ReturnObject(Node& cell) override;
    void ProvideData(Node& cell, int index) override;

private:
    std::map<std::string, std::vector<ScrollIndexCallbackBase*>> mSpareCells;
};

}  // namespace quintrel
