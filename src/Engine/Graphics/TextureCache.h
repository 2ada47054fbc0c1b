// The GL side of textures: each is uploaded when it is first needed, and freed once its Texture has died,
// or once it has gone long undrawn (it is loaded again when it is drawn again).
// A texture is filled as it is decoded, a band of rows at a time (PageDecoding), so that its pixels never
// wait whole beside it. It can be decoded ahead on a thread of its own, whose bands the frames upload as they
// come; when no thread can be made, it waits for one, and the frame that needs it first decodes it itself.
// A texture that says its scale is held at the size that the target draws it: no mip level finer than the
// target's pixels can show, and a soft page, which a whole level would leave magnified, decoded to the size
// between two levels that gives a little more than a texel to a pixel. A larger target has the finer sizes
// loaded again as they are drawn.
// When a new one would take the textures past their budget (RenderSettings), those that have gone undrawn for
// a while give up their finest level, three quarters of what they hold; one that is drawn that fine again
// gets it back from the background, drawn meanwhile from the level below.
#pragma once

#include <deque>
#include <future>
#include <optional>
#include <unordered_map>

#include "Engine/Graphics/PageDecoding.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/SolidCells.h"
#include "Engine/Graphics/Texture.h"

namespace quintrel {

/// Its GL context must be current. What it still holds in the end goes with that context.
class TextureCache {
public:
    /// What is held of one texture. Levels are counted from the full picture, and each level that is held
    /// is half the one before it, rounded down and at least a texel. What it keeps, as IsConsistent checks:
    /// - 0 <= SharpestMip <= FinestMip <= CoarsestMip <= Texture::kCoarsestMip: it never holds a level finer
    ///   than the target shows (SetTarget gives one up at once), and holds at least one level.
    /// - The full picture's level FinestMip <= Base <= FullSize, side by side: the finest level held may be
    ///   decoded finer than its mip level, never coarser; so may SharpestSize be at SharpestMip.
    /// - It is blurred (Base is smaller than SharpestSize, as after giving up its finest level, or after the
    ///   target grew) until a decoding brings the sharper size back. A drawn one that is blurred is Restoring
    ///   until that decoding has been uploaded, or has failed, which makes what it holds its sharpest.
    /// - Bytes are those of the levels held, and the cache's total is the sum of its entries'.
    /// A page that fills up over time holds its one level at FullSize.
    struct Entry {
        std::weak_ptr<const Texture> Source;
        unsigned Name = 0;
        /// Where it lets nothing through.
        SolidCells Solid;
        int PatchCount = 0;
        /// The mip levels that it holds, counted from the full picture.
        int FinestMip = 0, CoarsestMip = 0;
        /// The finest level that the target shows and the settings allow; one given up comes back when it is
        /// drawn.
        int SharpestMip = 0;
        /// Of the picture as it was decoded, whatever size the texture says it has.
        Vec2i FullSize{0};
        /// The size of the level FinestMip as it is held.
        Vec2i Base{0};
        /// The size that the target wants of the level SharpestMip.
        Vec2i SharpestSize{0};
        std::size_t Bytes = 0;
        /// The frame that last drew it.
        int LastDrawn = 0;
        bool Restoring = false;

        /// Whether what it holds is coarser than what the target wants.
        bool IsBlurred() const;
        /// Whether a draw from that level shows what it holds coarser than the target wants it.
        bool IsBlurredAt(int mipLevel) const;
    };

    /// Frames undrawn, a second and more, before a texture counts as idle.
    static constexpr int kIdleFrames = 60;
    /// Frames undrawn, some seconds, before a texture that can be loaded again gives up all it holds:
    /// what is not on screen is not kept.
    static constexpr int kForgetFrames = 300;

    TextureCache();

    /// The size in pixels of what is drawn into. Textures that a larger one shows finer get their finer
    /// levels back as they are drawn; a smaller one has them given up at once.
    void SetTarget(Vec2i pixels, const RenderSettings& settings);

    /// Brings the texture up to date. One that cannot be loaded is logged once, and draws nothing.
    const Entry& Upload(const TextureRef& texture, const RenderSettings& settings);
    /// Starts decoding a whole texture that has not been uploaded yet; Upload waits for what it finds.
    /// Room is made for it first, so that its pixels do not come on top of what it will push out.
    void Prefetch(const TextureRef& texture, const RenderSettings& settings);
    /// Uploads one texture whose decoding has finished, so that the frame which first draws it need not.
    void UploadOnePrefetched(const RenderSettings& settings);
    /// Whether the texture is uploaded, or has no pixels to decode.
    bool IsPrepared(const TextureRef& texture) const { return !texture->Load || IsUploaded(texture); }
    /// Counts a texture that this frame draws as drawn.
    void MarkDrawn(const TextureRef& texture);
    /// Whether drawing that part of an uploaded texture (texture coordinates) from that mip level, or the
    /// nearest that it holds, reads opaque pixels alone.
    static bool IsSolid(const Entry& entry, const Rect& uv, int mipLevel);
    /// Has an uploaded texture drawn from the nearest level that it holds.
    void Bind(const Texture& texture, int mipLevel);
    /// Frees what has died, and counts the frame.
    void NextFrame();
    int Size() const { return Count(mEntries); }
    /// Whether every entry keeps what Entry says, and the bytes held are theirs.
    bool IsConsistent() const;
    std::size_t HeldBytes() const { return mBytes; }

private:
    /// A GL texture that a decoding fills a band at a time, which is the cache's once it is taken.
    class Fill final : public LevelSink {
    public:
        Fill() = default;
        Fill(Fill&& other) noexcept;
        Fill& operator=(Fill&& other) noexcept;
        ~Fill();

        bool Begin(const LevelShape& shape) override;
        bool Put(LevelBand band) override;
        const LevelShape& Shape() const { return mShape; }
        /// The texture, whose name is the caller's to delete from then on.
        unsigned Take() { return std::exchange(mName, 0); }

    private:
        LevelShape mShape;
        unsigned mName = 0;
    };
    /// A texture filled by a decoding that read through, or why the decoding failed.
    struct Filled {
        Fill Pixels;
        Result<LevelsEnding> Ending;
    };
    struct Decoding {
        std::weak_ptr<const Texture> Source;
        std::shared_ptr<LevelQueue> Levels;
        std::future<void> Thread;
        Fill Pixels;
        /// Once the thread has said it.
        std::optional<Result<LevelsEnding>> Ending;

        Decoding(std::weak_ptr<const Texture> source, std::shared_ptr<LevelQueue> levels,
                 std::future<void> thread);
        Decoding(Decoding&&) = default;
        /// One is let go only as it is destroyed.
        Decoding& operator=(Decoding&&) = delete;
        /// Lets the thread go, and waits for it.
        ~Decoding();
        /// Uploads what the thread has made, and answers whether it has ended.
        bool Pump();
    };

    /// The one rule for what a texture of that full size is held at: the finest level that the target shows
    /// of it, within what the settings allow, at the size that the target draws it.
    HeldLevel HeldFor(const Texture& texture, Vec2i fullSize) const;
    HeldLevel HeldFor(const Texture& texture) const { return HeldFor(texture, texture.Size); }
    static bool KeepsItsLevels(const Entry& entry);
    /// Frees what has not been drawn for long, and can be loaded again.
    void ForgetUndrawn();
    bool IsUploaded(const TextureRef& texture) const;
    bool NeedsPixels(const TextureRef& texture) const;
    void StartNextDecoding();
    /// Nothing when no thread can be made for it.
    std::optional<Decoding> StartDecoding(const TextureRef& texture);
    /// Its texture filled by the decoding that was started for it, or else by one on this thread.
    Filled TakeFilled(const TextureRef& texture);
    /// Gives a texture that gave up its finest level the whole of it again, from its decoding.
    void Restore(const TextureRef& texture, const RenderSettings& settings);
    /// Makes the filled texture the entry's; one that could not be filled is left out, and the entry made a
    /// transparent texel.
    void Adopt(Filled filled, Entry& entry, const RenderSettings& settings);
    /// Makes room for that many bytes more, from the texture drawn longest ago on.
    /// The settings' budget, for the window drawn into.
    std::size_t BudgetOf(const RenderSettings& settings) const;
    /// What a texture takes once it is uploaded at the levels that the window shows.
    std::size_t BytesOf(const Texture& texture) const;
    /// What the textures but that one which wait to be decoded, or are being decoded, will take.
    std::size_t ComingBytes(const Texture& besides) const;
    /// For that many bytes more, and for those of the textures that are coming when the bytes are for
    /// one of them.
    void MakeRoom(std::size_t bytes, const RenderSettings& settings, const Texture* coming = nullptr);
    void MakeRoomFor(const Texture& texture, const RenderSettings& settings);
    void DropFinestLevel(Entry& entry, const RenderSettings& settings);
    void SetAnisotropy(const RenderSettings& settings) const;
    /// Counts what the entry holds now.
    void Hold(Entry& entry, std::size_t bytes);
    void Forget(Entry& entry);

    std::unordered_map<const Texture*, Entry> mEntries;
    std::deque<std::weak_ptr<const Texture>> mToDecode;
    /// One at a time, and it fills its texture as it goes.
    std::optional<Decoding> mDecoding;
    /// Since the last thread that could be made, none could.
    bool mThreadRefused = false;
    float mAnisotropy = 1;
    /// Of the target, to an interface unit; none until it is known, which shows every level.
    float mPixelsPerUnit = 0;
    /// The settings' TextureMipLimit, as the target was last set.
    int mMipLimit = 0;
    std::size_t mBytes = 0;
    int mFrame = 0;
};

}  // namespace quintrel
