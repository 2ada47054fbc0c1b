// The short form of a fuzz target, for builds without libFuzzer: it replays the seeds, then a fixed run
// of mutations of them, so the test suite sees the same inputs every time. Files named on the command
// line are replayed instead, such as a crash that a long run has saved.
//
//     fuzz_level_file [--mutations N] [FILE...]
#include <cstdio>
#include <cstring>
#include <random>

#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {
namespace {

/// Enough to pass each seed's main branches many times over, in a few seconds under the sanitizers.
constexpr int kMutations = 3000;
constexpr std::uint64_t kRandomSeed = 20240501;
constexpr std::size_t kMaxInputSize = std::size_t{1} << 16;
constexpr int kMaxEditsPerInput = 4;
/// Bytes that the readers give a meaning to: ends of numbers, quotes, separators, brackets.
constexpr char kTellingList[] = "\0\x01\x0F\x10\x7F\x80\xFF\"\\,*\r\n[]{}:-.#0";
constexpr std::string_view kTellingBytes{kTellingList, sizeof kTellingList - 1};

class Mutator {
public:
    explicit Mutator(const std::vector<Bytes>& seeds) : mSeeds(seeds) {}

    Bytes Next() {
        Bytes input = Pick();
        const int edits = Uniform(1, kMaxEditsPerInput);
        for (int edit = 0; edit < edits; ++edit) Edit(input);
        if (input.size() > kMaxInputSize) input.resize(kMaxInputSize);
        return input;
    }

private:
    const Bytes& Pick() { return mSeeds[Uniform(0, Count(mSeeds) - 1)]; }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(mRandom); }

    /// A place in the input; the end counts too.
    std::size_t At(const Bytes& input) { return Uniform(0, Count(input)); }

    std::uint8_t AnyByte() {
        return Uniform(0, 1) == 0
                   ? static_cast<std::uint8_t>(Uniform(0, 255))
                   : static_cast<std::uint8_t>(kTellingBytes[Uniform(0, Count(kTellingBytes) - 1)]);
    }

    void Edit(Bytes& input) {
        const std::size_t at = At(input);
        const std::size_t length = std::min<std::size_t>(Uniform(1, 16), input.size() - at);
        switch (Uniform(0, 5)) {
            case 0:
                if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << Uniform(0, 7));
                break;
            case 1:
                if (at < input.size()) input[at] = AnyByte();
                break;
            case 2: input.insert(input.begin() + at, AnyByte()); break;
            case 3: input.erase(input.begin() + at, input.begin() + at + length); break;
            case 4: {
                const Bytes piece(input.begin() + at, input.begin() + at + length);
                input.insert(input.begin() + At(input), piece.begin(), piece.end());
                break;
            }
            default: {
                // A piece of another seed, for formats whose parts come from different files.
                const Bytes& other = Pick();
                const std::size_t from = At(other);
                const std::size_t count = std::min<std::size_t>(Uniform(1, 64), other.size() - from);
                input.insert(input.begin() + at, other.begin() + from, other.begin() + from + count);
            }
        }
    }

    const std::vector<Bytes>& mSeeds;
    std::mt19937_64 mRandom{kRandomSeed};
};

void Run(const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace
}  // namespace quintrel::fuzz

int main(int argc, char** argv) {
    using namespace quintrel::fuzz;
    int mutations = kMutations;
    std::vector<quintrel::Bytes> files;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--mutations") == 0 && index + 1 < argc) {
            mutations = std::atoi(argv[++index]);
        } else {
            files.push_back(ReadSeed(argv[index]));
        }
    }
    if (!files.empty()) {
        for (const quintrel::Bytes& file : files) Run(file);
        std::printf("Replayed %zu files\n", files.size());
        return 0;
    }

    const std::vector<quintrel::Bytes> seeds = Seeds();
    Expect(!seeds.empty(), "a target has seeds");
    for (const quintrel::Bytes& seed : seeds) Run(seed);
    Mutator mutator(seeds);
    for (int run = 0; run < mutations; ++run) Run(mutator.Next());
    std::printf("Replayed %zu seeds and %d mutations\n", seeds.size(), mutations);
    return 0;
}
