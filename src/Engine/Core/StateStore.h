// One value of each type, made on first use and destroyed newest first.
#pragma once

#include <memory>
#include <vector>

namespace quintrel {

class StateStore {
public:
    template <class T>
    T& Get() {
        static const std::size_t slot = NextSlot();
        if (slot >= mSlots.size() || !mSlots[slot]) Put(slot, std::make_shared<T>());
        return *static_cast<T*>(mSlots[slot].get());
    }

    void Clear() {
        while (!mOrder.empty()) {
            // Taken out first: its destructor may ask for other values.
            const std::shared_ptr<void> value = std::move(mSlots[mOrder.back()]);
            mOrder.pop_back();
        }
    }

private:
    static std::size_t NextSlot() {
        static std::size_t next = 0;
        return next++;
    }

    void Put(std::size_t slot, std::shared_ptr<void> value) {
        if (slot >= mSlots.size()) mSlots.resize(slot + 1);
        mSlots[slot] = std::move(value);
        mOrder.push_back(slot);
    }

    std::vector<std::shared_ptr<void>> mSlots;
    std::vector<std::size_t> mOrder;
};

}  // namespace quintrel
