// A growable vector of flags that is saved as hexadecimal text. Entry 0 is the highest bit of word 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

class BigNum {
public:
    /// From the text form, which GameTool::CheckIsHexNumber has passed. `weight` is the bits of an entry.
    explicit BigNum(std::string_view num, int weight = 1);
    /// All clear, with room for `count` entries.
    explicit BigNum(int count = 0, int weight = 1);

    /// False outside the vector.
    bool GetStateByIndex(int index) const;
    /// Grows the vector as needed; a negative index is ignored.
    void SetStateByIndex(int index, bool value);
    void ExpandBigNum(int count);

    /// The set entries from `startIndex` up to but not including `endIndex`.
    int CountState(int startIndex, int endIndex) const;
    /// How far back from entry `endIndex` - 1 the nearest entry equal to `value` lies; -1 when none does.
    int GetLatest(int startIndex, int endIndex, bool value) const;
    int GetLatest(int endIndex, bool value) const { return GetLatest(0, endIndex, value); }

    /// Eight upper-case digits a word.
    std::string ToString() const;
    std::uint32_t ToInt() const { return NumStr.empty() ? 0 : NumStr.front(); }

    std::vector<std::uint32_t> NumStr;
    int Weight;
    /// The entries that the vector was made for.
    int Count;

private:
    int Bits() const;
};

}  // namespace quintrel
