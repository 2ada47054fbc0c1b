// The services that take bytes from outside.
#include <gmock/gmock.h>

#include "Engine/Core/Bounds.h"
#include "Engine/Services/Bundle.h"
#include "Engine/Services/Crypto.h"
#include "Engine/Services/Json.h"

namespace quintrel {
namespace {

TEST(Crypto, DigestsAndBase64AreTheStandardOnes) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These lengths need no padding, two signs, one sign and none again; the line break added at
    // the end must not count as data.
    for (const std::string_view text : {"", "f", "fo", "foo"}) {
        EXPECT_EQ(AsText(*Crypto::FromBase64(Crypto::ToBase64(AsBytes(text)) + "\r\n")), text);
    }
    // In turn: a group cut short, a lone digit with too few bits for a byte, data after padding, a
    // character outside the alphabet, and padding alone.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "===="})
        EXPECT_FALSE(Crypto::FromBase64(bad)) << bad;
}

TEST(Json, BadTextIsAnError) {
    EXPECT_EQ((*ParseJson(R"({"a": [1]})"))["a"][0], 1);
    // 1e999 is too large for a double, and the byte FF never occurs in UTF-8.
    for (const std::string bad : {"", "{", "1e999", "\"\xFF\""}) EXPECT_FALSE(ParseJson(bad)) << bad;
    // The brackets balance, so it is a limit and not the grammar that refuses this text.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // The escaped quote does not end the string; a depth count that took it for the end would see
    // 100 open arrays.
    EXPECT_TRUE(ParseJson(R"("\")" + std::string(100, '[') + '"')) << "brackets in a string do not nest";
    // A bound on the length is kept before any of the text is parsed.
    EXPECT_TRUE(ParseJson("[" + std::string(98, ' ') + "]", 100));
    // Two brackets and 99 spaces make 101 bytes, one over the limit.
    EXPECT_FALSE(ParseJson("[" + std::string(99, ' ') + "]", 100));
    EXPECT_FALSE(ParseJson(std::string(kMaxJsonBytes, ' ') + "1"));
}

TEST(Json, ANumberIsHeldToItsLimitsBeforeItBecomesAnInt) {
    const auto within = [](std::string_view text) { return NumberWithin(*ParseJson(text), 1, 4096); };
    EXPECT_EQ(within("4096"), 4096);
    EXPECT_EQ(within("8.0"), 8);
    // 4294967304 is 2^32 + 8, which would pass as 8 if cut to 32 bits first. The range must
    // therefore be checked on the number as parsed.
    for (const char* outside :
         {"0", "-8", "4097", "4294967304", "18446744073709551615", "1e300", "\"8\"", "null", "[8]"}) {
        EXPECT_FALSE(within(outside)) << outside;
    }
}

TEST(SaturatingSize, ASizeFromOutsideNeverWrapsRoundToPassALimit) {
    constexpr std::int64_t kSide = std::int64_t{1} << 30;
    // Sides of 2^30, four channels and the third that coarser levels add come to 2^64: nothing, in 64 bits.
    EXPECT_FALSE(SaturatingSize::Of(kSide, kSide, 4, 4).IsWithin(40 << 20));
    // Division leaves a saturated size as it is, or a third of it could slip under a later limit.
    EXPECT_EQ((SaturatingSize::Of(kSide, kSide, 4, 4) / 3).Value(), SaturatingSize::kMost);
    EXPECT_FALSE((SaturatingSize::Of(SaturatingSize::kMost) + SaturatingSize::Of(1)).IsWithin(0));
    // A negative side counts as too large, failing even the highest limit below kMost.
    EXPECT_FALSE(SaturatingSize::Of(-1, 8).IsWithin(SaturatingSize::kMost - 1));
    EXPECT_EQ((SaturatingSize::Of(1024, 768, 4) + SaturatingSize::Of(2)).Value(), 3'145'730U);
}

// The names are not in alphabetical order, so a bundle that sorted them would be noticed, and one
// entry has no data.
const std::vector<BundleEntry> kEntries{{"room", Bytes(500, 'r')}, {"empty", {}}, {"art", {1, 2, 3}}};

TEST(Bundle, KeepsItsEntriesInOrder) {
    const auto bundle = Bundle::FromBytes(*Bundle::Write(kEntries));
    EXPECT_THAT((*bundle)->Names(), testing::ElementsAre("room", "empty", "art"));
    for (const BundleEntry& entry : kEntries) EXPECT_EQ(*(*bundle)->Read(entry.Name), entry.Data);
    // The limit is one byte less than the 500 that the entry holds.
    EXPECT_FALSE((*bundle)->Read("room", 499));
    EXPECT_FALSE((*bundle)->Read("other"));
    EXPECT_FALSE(Bundle::FromBytes({}));
}

TEST(Bundle, HoldsNoMoreEntriesThanARoomNeeds) {
    std::vector<BundleEntry> entries;
    for (int index = 0; index < Bundle::kMaxEntries; ++index)
        entries.push_back({fmt::format("{}", index), {}});
    EXPECT_TRUE(Bundle::FromBytes(*Bundle::Write(entries)));
    entries.push_back({"one more", {}});
    // Write itself still succeeds with one entry too many; the limit is enforced when the bytes
    // are opened.
    EXPECT_FALSE(Bundle::FromBytes(*Bundle::Write(entries)));
}

TEST(Bundle, DamageAnywhereNeverYieldsOtherData) {
    const Bytes sound = *Bundle::Write(kEntries);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // Every shorter prefix, from no bytes to all but the last, must be refused on opening.
        EXPECT_FALSE(Bundle::FromBytes({sound.begin(), sound.begin() + at}));
        Bytes damaged = sound;
        // Flipping all eight bits guarantees a changed byte, and the fresh copy keeps the damage
        // to one place at a time.
        damaged[at] ^= 0xFF;
        const auto bundle = Bundle::FromBytes(damaged);
        for (const BundleEntry& entry : kEntries) {
            // Damage may show on opening or only on reading, and an entry it does not touch may
            // still read correctly; wrong data returned as a success is what fails.
            const Result<Bytes> data = bundle ? (*bundle)->Read(entry.Name) : Failure{};
            EXPECT_TRUE(!data || *data == entry.Data) << "byte " << at;
        }
    }
}

}  // namespace
}  // namespace quintrel
