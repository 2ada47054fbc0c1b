/*
 * Turns levels into their one-line text and back, and checks the rules that a level has to keep.
 * Parse sorts each word into the hidden flag, a key-lock pair or a tube, then validates the
 * finished puzzle as a whole. ReadSet does this for each line of a file and stops at the first bad
 * one. Validation also stops at the first failure, because later checks index and divide by what
 * earlier ones have established.
 */
#include "Levels/Puzzle.h"

#include <array>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "Engine/Core/Types.h"

namespace quintrel {
namespace {

// Empty, then red, orange, yellow, lime, green, teal, sky, blue, violet, pink, magenta, chocolate,
// white and ash.
constexpr std::string_view kLetters = ".ROYLGTSBVPMCWA";
constexpr std::string_view kHiddenWord = "hidden";
constexpr char kOpens = '>';

bool ReadNumber(std::string_view text, int& number) {
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so the end has to be compared
    // too: "5x" fails here. A negative number passes and is refused by CheckKeyLocks.
    return read.ec == std::errc{} && read.ptr == end;
}

Status ReadWord(std::string_view word, Puzzle& puzzle) {
    if (word == kHiddenWord) {
        puzzle.Hidden = true;
    } else if (const auto split = word.find(kOpens); split != word.npos) {
        // The split is at the first '>', so "5>9>2" fails on the lock text "9>2".
        KeyLockPair& pair = puzzle.KeyLocks.emplace_back();
        if (!ReadNumber(word.substr(0, split), pair.Key) || !ReadNumber(word.substr(split + 1), pair.Lock))
            return Fail("\"{}\" is not a pair of slot numbers, KEY>LOCK", word);
    } else {
        auto& tube = puzzle.Tubes.emplace_back();
        for (const char letter : word) {
            // A letter's position in kLetters is its colour number: "RBY." becomes 1, 8, 3, 0.
            const auto color = kLetters.find(letter);
            if (color == kLetters.npos) return Fail("\"{}\" has a letter that is none of {}", word, kLetters);
            tube.push_back(static_cast<int>(color));
        }
    }
    return kDone;
}

Status CheckSize(const Puzzle& puzzle) {
    const int tubes = Count(puzzle.Tubes);
    if (tubes > Puzzle::kMaxTubes) return Fail("there are more than {} tubes", Puzzle::kMaxTubes);
    if (puzzle.Capacity() > Puzzle::kMaxCount)
        return Fail("a tube has more than {} slots", Puzzle::kMaxCount);
    // The count of trailing empty tubes takes the place of one listed tube.
    if (tubes > Puzzle::kMaxCount && tubes - puzzle.TrailingEmptyTubes() >= Puzzle::kMaxCount)
        return Fail("a level of {} tubes must end in two empty ones", tubes);
    if (Count(puzzle.KeyLocks) > Puzzle::kMaxCount)
        return Fail("there are more than {} key-lock pairs", Puzzle::kMaxCount);
    return kDone;
}

Status CheckBalls(const Puzzle& puzzle) {
    std::array<int, Puzzle::kColors + 1> balls{};
    for (int index = 0; index < Count(puzzle.Tubes); ++index) {
        const auto& tube = puzzle.Tubes[index];
        if (Count(tube) != puzzle.Capacity()) return Fail("tube {} is not as tall as tube 0", index);
        int above = 0;
        for (const int color : tube) {
            // This has to come before the colour is used as an index into `balls`.
            if (color < 0 || color > Puzzle::kColors) return Fail("there is no colour {}", color);
            // Slots run from the top down, so "..RB" passes and ".R.B" does not.
            if (color == 0 && above != 0) return Fail("tube {} has a gap under a ball", index);
            if (color != 0 && ++balls[color] > puzzle.Capacity())
                return Fail("colour {} has more balls than a tube holds", kLetters[color]);
            above = color;
        }
        // Gaps are already ruled out, so an empty top slot over a filled bottom slot means a
        // partly filled tube.
        if (puzzle.Hidden && tube.front() == 0 && tube.back() != 0)
            return Fail("tube {} of a hidden level is neither full nor empty", index);
    }
    if (puzzle.TrailingEmptyTubes() == Count(puzzle.Tubes)) return Fail("there are no balls");
    return kDone;
}

Status CheckKeyLocks(const Puzzle& puzzle) {
    // Keys and locks share one set, so a ball can be only one of them, once; "5>5" is refused as
    // well.
    std::set<int> taken;
    for (const KeyLockPair& pair : puzzle.KeyLocks) {
        for (const int slot : {pair.Key, pair.Lock}) {
            // The range is tested before ColorAt, which does no checking of its own.
            if (slot < 0 || slot >= Count(puzzle.Tubes) * puzzle.Capacity() || puzzle.ColorAt(slot) == 0)
                return Fail("slot {} holds no ball", slot);
            if (!taken.insert(slot).second) return Fail("slot {} is a key or a lock twice", slot);
        }
    }
    return kDone;
}

}  // namespace

Result<Puzzle> Puzzle::Parse(std::string_view line) {
    Puzzle puzzle;
    std::istringstream words{std::string(line)};
    for (std::string word; words >> word;)
        if (const Status read = ReadWord(word, puzzle); !read) return Failure{read.Error()};
    if (const Status valid = puzzle.Validate(); !valid) return Failure{valid.Error()};
    return puzzle;
}

Result<std::vector<Puzzle>> Puzzle::ReadSet(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) return Fail("{}: cannot be read", file.string());
    std::vector<Puzzle> set;
    for (std::string line; std::getline(lines, line);) {
        auto puzzle = Parse(line);
        // Each line read so far added one level, so the size plus one is the current line. A blank
        // line is a failure, not skipped, which keeps line and level numbers equal.
        if (!puzzle) return Fail("{}:{}: {}", file.string(), set.size() + 1, puzzle.Error());
        set.push_back(std::move(*puzzle));
    }
    return set;
}

std::string Puzzle::ToString() const {
    std::string line;
    for (const auto& tube : Tubes) {
        if (!line.empty()) line += ' ';
        // Colours must lie within 0 to 14, or this reads past the letters.
        for (const int color : tube) line += kLetters[color];
    }
    for (const KeyLockPair& pair : KeyLocks) line += fmt::format(" {}{}{}", pair.Key, kOpens, pair.Lock);
    if (Hidden) line += fmt::format(" {}", kHiddenWord);
    return line;
}

Status Puzzle::Validate() const {
    // Also catches a first tube without slots. ColorAt divides by the capacity, so zero must not
    // get further.
    if (Capacity() == 0) return Fail("there are no tubes");
    for (const auto check : {CheckSize, CheckBalls, CheckKeyLocks})
        if (Status status = check(*this); !status) return status;
    return kDone;
}

int Puzzle::Capacity() const {
    return Tubes.empty() ? 0 : Count(Tubes.front());
}

int Puzzle::ColorAt(int slot) const {
    // With a capacity of 4, slot 9 is tube 2, depth 1.
    return Tubes[slot / Capacity()][slot % Capacity()];
}

int Puzzle::TrailingEmptyTubes() const {
    const auto holdsBall = [](const auto& tube) { return std::ranges::count(tube, 0) != Count(tube); };
    // When no tube holds a ball the search runs to rend() and the answer is the number of tubes,
    // which CheckBalls uses to refuse a level without balls.
    return static_cast<int>(std::find_if(Tubes.rbegin(), Tubes.rend(), holdsBall) - Tubes.rbegin());
}

}  // namespace quintrel
