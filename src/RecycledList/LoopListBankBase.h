// The rows of a recycling list. A bank fills itself with SetContents; its cells get the contents back.
#pragma once

#include <any>

#include "Engine/Core/Component.h"

namespace quintrel {

struct LoopListBankData {
    /// A pointer to the row's data.
    std::any Content;
    std::string UniqueID;

    bool IsEmpty() const { return !Content.has_value() || UniqueID.empty(); }
};

class LoopListBankBase : public Component {
public:
    /// Empties the bank.
    std::vector<LoopListBankData>& InitLoopListBankDataList();
    int GetListLength() const { return Count(mRows); }
    /// Null outside the list.
    const LoopListBankData* GetLoopListBankData(int index) const;
    const std::vector<LoopListBankData>& GetLoopListBankDatas() const { return mRows; }
    void SetLoopListBankDatas(std::vector<LoopListBankData> newDatas) { mRows = std::move(newDatas); }
    /// Which of the list's cell templates shows that row.
    virtual int GetCellPreferredTypeIndex(int /*index*/) const { return 0; }

    /// Replaces the rows by one for each content, with new ids.
    template <class Content>
    void SetContents(const std::vector<Content>& contents) {
        mRows.clear();
        for (const Content& content : contents) mRows.push_back({content, NewUniqueID()});
    }

private:
    static std::string NewUniqueID();

    std::vector<LoopListBankData> mRows;
};

}  // namespace quintrel
