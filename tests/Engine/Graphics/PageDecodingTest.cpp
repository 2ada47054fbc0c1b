// A page decoded on a thread of its own: what waits for the frames to upload it, and a decoding let go.
#include <gmock/gmock.h>

#include <future>
#include <random>
#include <thread>

#include "Engine/Graphics/PageDecoding.h"

namespace quintrel {
namespace {

/// Noise, so that its PNG is about as large as its pixels, with some of it half clear.
TextureRef NoisyPage(Vec2i size) {
    Picture picture{size};
    std::mt19937 noise(7);
    picture.Pixels.resize(static_cast<std::size_t>(size.x) * size.y * Picture::kChannels);
    for (std::uint8_t& byte : picture.Pixels) byte = static_cast<std::uint8_t>(noise());
    const Bytes png = picture.EncodePng();
    return std::make_shared<Texture>(Texture{.Size = size,
                                             .Load = [png] { return Picture::DecodePng(png); },
                                             .ReadPng = [png]() -> Result<Bytes> { return png; }});
}

/// Puts the levels together as they are handed on, slowly, and notes the most that waited meanwhile.
class Assembly final : public LevelSink {
public:
    explicit Assembly(LevelQueue& queue) : mQueue(queue) {}

    bool Begin(const LevelShape& shape) override {
        Shape = shape;
        for (int level = 0; level < shape.Levels; ++level) {
            const Vec2i size = LevelSize(shape.Base, level);
            Levels.push_back(
                Picture{size, Bytes(static_cast<std::size_t>(size.x) * size.y * Picture::kChannels)});
        }
        return true;
    }

    bool Put(LevelBand band) override {
        Picture& level = Levels.at(band.Level);
        EXPECT_EQ(band.Rows.Size.x, level.Size.x);
        const std::size_t stride = static_cast<std::size_t>(level.Size.x) * Picture::kChannels;
        std::ranges::copy(band.Rows.Pixels,
                          level.Pixels.begin() + static_cast<std::ptrdiff_t>(stride) * band.FirstRow);
        Rows += band.Rows.Size.y;
        // As a frame that has other work to do: the decoding goes on meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        MostWaiting = std::max(MostWaiting, mQueue.WaitingBytes());
        return ++Bands < StopAfter;
    }

    LevelShape Shape;
    std::vector<Picture> Levels;
    int Rows = 0, Bands = 0, StopAfter = std::numeric_limits<int>::max();
    std::size_t MostWaiting = 0;

private:
    LevelQueue& mQueue;
};

/// Empties the queue as the frames do, until the decoding ends.
Result<LevelsEnding> Drain(LevelQueue& queue, Assembly& assembly) {
    for (;;) {
        if (std::optional<Result<LevelsEnding>> ending = queue.Take(assembly)) return std::move(*ending);
        queue.Wait();
    }
}

TEST(PageDecoding, APageDecodedOnAThreadWaitsForItsUploadInBoundedBandsAndComesWhole) {
    // 16 MB at its finest, held whole: four times what may wait.
    const TextureRef page = NoisyPage({2048, 2048});
    LevelQueue queue;
    auto thread = std::async(std::launch::async, [&] {
        queue.End(DecodeLevels(*page, {0, page->Size}, queue));
    });
    Assembly assembly(queue);
    const Result<LevelsEnding> ending = Drain(queue, assembly);
    thread.get();
    ASSERT_TRUE(ending) << ending.Error();
    EXPECT_GT(assembly.MostWaiting, 0U);
    EXPECT_LE(assembly.MostWaiting, LevelQueue::kMostWaitingBytes);
    EXPECT_EQ(assembly.Shape.Levels, Texture::kCoarsestMip + 1);
    EXPECT_EQ(assembly.Rows, 2048 + 1024 + 512 + 256);

    Picture whole = *page->Load();
    Premultiply(whole.Pixels);
    EXPECT_TRUE(assembly.Levels.front().Pixels == whole.Pixels);
    EXPECT_FALSE(ending->Opaque);
}

TEST(PageDecoding, ADecodingLetGoStopsAndItsThreadEnds) {
    const TextureRef page = NoisyPage({2048, 2048});
    for (const bool bySink : {false, true}) {
        SCOPED_TRACE(bySink ? "the frames want no more" : "the queue is let go");
        LevelQueue queue;
        auto thread = std::async(std::launch::async, [&] {
            queue.End(DecodeLevels(*page, {0, page->Size}, queue));
        });
        Assembly assembly(queue);
        assembly.StopAfter = 2;
        if (!bySink) {
            queue.Wait();
            queue.Abandon();
        }
        const Result<LevelsEnding> ending = Drain(queue, assembly);
        thread.get();
        EXPECT_FALSE(ending);
        EXPECT_LE(assembly.Bands, 2);
    }
}

}  // namespace
}  // namespace quintrel
