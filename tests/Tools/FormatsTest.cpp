/*
 * Checks the data formats at byte and text level: the cipher, the bit flags and their hex form,
 * the CSV and dictionary readers, and the list type. The cipher is compared with the openssl
 * command, which must therefore be installed along with sha256sum.
 */
#include <gmock/gmock.h>

#include "Base/BuildSettings.h"
#include "Support/ScratchFolder.h"
#include "Tools/BigNum.h"
#include "Tools/ByteReader.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

TEST(DataTool, EnciphersAsTheOpensslCommandDoes) {
    const ScratchFolder folder;
    folder.Write("key", BuildSettings::CipherKey);
    folder.Write("iv", BuildSettings::CipherIv);
    // The padding always adds at least one byte, so the empty text fills one block of 16 bytes and
    // the 16-byte text fills two. The last text has characters of several bytes.
    for (const std::string_view plain : {"", "sixteen bytes...", "Bälle in Röhren, und noch mehr davon"}) {
        folder.Write("plain", plain);
        const std::string command = fmt::format(
            "cd '{}' && openssl enc -aes-256-cbc -K $(sha256sum key | cut -c-64) -iv $(sha256sum iv | cut "
            "-c-32) "
            "-base64 -A -in plain -out cipher",
            (folder / "").string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string expected = *Files::ReadText(folder / "cipher");
        EXPECT_EQ(DataTool::Encrypt(plain), expected);
        EXPECT_EQ(*DataTool::Decrypt(expected), plain);
    }
    // "AAAA" is valid Base64 but gives only 3 bytes, less than one cipher block.
    for (const std::string_view bad : {"not Base64!", "AAAA", ""}) {
        EXPECT_FALSE(DataTool::Decrypt(bad));
        EXPECT_TRUE(DataTool::DecryptToBytes(bad).empty());
    }
}

TEST(BigNum, GrowsAndKeepsItsTextForm) {
    BigNum flags("8");
    EXPECT_FALSE(flags.GetStateByIndex(99));
    // Each hex digit holds four flags, the first in its highest bit. Flag 40 is thus the top bit
    // of digit 40 / 4 = 10, and the 41 flags are padded to 64 bits, or 16 digits.
    flags.SetStateByIndex(40, true);
    EXPECT_EQ(flags.ToString(), "8000000000800000");
    EXPECT_EQ(flags.Count, 41);
    // Flags 0 and 40 are set, but the end of the range is not counted.
    EXPECT_EQ(flags.CountState(0, 40), 1);
    EXPECT_EQ(BigNum(100).ToString(), std::string(32, '0'));
    // The first ten flags of "ffc" are all set, so no clear one is found. In "FEC" flag 7 is the
    // latest clear one among flags 0 to 9, and 9 - 7 = 2.
    EXPECT_EQ(BigNum("ffc").GetLatest(10, false), -1);
    EXPECT_EQ(BigNum("FEC").GetLatest(10, false), 2);
}

TEST(ByteReader, SplitsCsvRows) {
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"\r\n\na,b\r\nc", {"a", "b"}},
        {"ä,,b,", {"ä", "", "b", ""}},
        {R"("a,""b""","",c\nd)", {"a,\"b\"", "", "c\nd"}},
        {"\"a\n\nb\",", {"a\n\nb", ""}},
        {"\"never closed\nb", {}},
    };
    for (const auto& [text, cells] : cases) {
        ByteReader reader(AsBytes(text));
        const CsvRow* row = reader.ReadCSV();
        EXPECT_EQ(row ? std::vector(row->begin(), row->end()) : std::vector<std::string>(), cells) << text;
    }
    // The comment, the empty value and the line without "=" are dropped, the later "b" wins, and
    // only the first "=" splits a line.
    EXPECT_THAT(ByteReader(AsBytes("// a=1\nb = 1\nb = x=\\ny\nc=\nd")).ReadDictionary(),
                testing::ElementsAre(testing::Pair("b", "x=\ny")));
}

TEST(BetterList, ForgivesIndicesAndSortsStably) {
    BetterList<int> list;
    EXPECT_EQ(list.Pop(), 0);
    // Index -1 appends, and index 4 below is past the end and ignored. The list is then 25, 21,
    // 12, 11, and sorting by tens keeps 25 before 21 and 12 before 11.
    for (const int item : {21, 12, 11}) list.Insert(-1, item);
    list.Insert(0, 25);
    list.RemoveAt(4);
    EXPECT_FALSE(list.Remove(5));
    list.Sort([](int left, int right) { return left / 10 - right / 10; });
    EXPECT_THAT(list.ToArray(), testing::ElementsAre(12, 11, 25, 21));
}

}  // namespace
}  // namespace quintrel
