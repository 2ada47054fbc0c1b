/*
 * Keeps flags in 32-bit words, highest bit first, so that the hexadecimal text reads in index
 * order. Reads outside the words give false and writes past the end grow them, while the
 * constructors and ExpandBigNum size them by entries of Weight bits.
 */
#include "Tools/BigNum.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace quintrel {

namespace {

constexpr int kWordBits = 32;
constexpr std::size_t kWordDigits = 8;

std::uint32_t BitOf(int index) {
    // Index 0 gives 0x80000000 and index 33 gives 0x40000000.
    return 0x80000000u >> (index % kWordBits);
}

}  // namespace

BigNum::BigNum(std::string_view num, int weight) : Weight(weight) {
    for (std::size_t at = 0; at < num.size(); at += kWordDigits) {
        std::string digits(num.substr(at, kWordDigits));
        // Zeros go on the right because flags start at the high end: "F" becomes F0000000, flags 0
        // to 3.
        digits.resize(kWordDigits, '0');
        std::from_chars(digits.data(), digits.data() + digits.size(), NumStr.emplace_back(), 16);
    }
    Count = Bits() / weight;
}

BigNum::BigNum(int count, int weight)
    : NumStr(std::max(count, 0) * weight / kWordBits + 1), Weight(weight), Count(count) {}

int BigNum::Bits() const {
    return static_cast<int>(NumStr.size()) * kWordBits;
}

bool BigNum::GetStateByIndex(int index) const {
    return index >= 0 && index < Bits() && (NumStr[index / kWordBits] & BitOf(index)) != 0;
}

void BigNum::SetStateByIndex(int index, bool value) {
    if (index < 0) return;
    if (index >= Bits()) ExpandBigNum(index / Weight + 1);
    std::uint32_t& word = NumStr[index / kWordBits];
    word = value ? word | BitOf(index) : word & ~BitOf(index);
}

void BigNum::ExpandBigNum(int count) {
    // Existing words stay and new ones are clear; 33 entries of weight 1 need 33 / 32 + 1 = 2
    // words.
    if (Bits() < count * Weight) NumStr.resize(count * Weight / kWordBits + 1);
    Count = count;
}

int BigNum::CountState(int startIndex, int endIndex) const {
    int count = 0;
    for (int index = startIndex; index < endIndex; ++index) count += GetStateByIndex(index) ? 1 : 0;
    return count;
}

int BigNum::GetLatest(int startIndex, int endIndex, bool value) const {
    for (int index = endIndex - 1; index >= startIndex; --index) {
        // With flags 1, 0, 0 and `endIndex` 3, looking for true stops at index 0 and returns 2.
        if (GetStateByIndex(index) == value) return endIndex - 1 - index;
    }
    return -1;
}

std::string BigNum::ToString() const {
    return fmt::format("{:08X}", fmt::join(NumStr, ""));
}

}  // namespace quintrel
