/*
 * Turns a frame's list of items into OpenGL ES draw calls, or into pixels in memory. Draw marks
 * the frame's pages, asks which leading items can stand still, plans batches from the items,
 * uploads what they need and then issues the calls. The plan is a single shared member: whatever
 * is planned last is what gets uploaded and drawn, so each planning must be followed by its
 * drawing before the next. Items that stand still are drawn once into a texture, which is then
 * copied beneath the rest. Capture runs the same path into a renderbuffer of its own.
 */
#include "Engine/Graphics/Renderer.h"

#include <GLES3/gl3.h>

namespace quintrel {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2. The array's size, six indices
// of 4 bytes, is also the step in bytes from one quad to the next in the index buffer.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

// The uniform holds 2 / frame size, so 0 to size becomes -1 to 1: in a frame 800 wide, x = 600
// gives 600 * 2 / 800 - 1 = 0.5. The y axis is not flipped, so y = 0 lies at the bottom of the
// target.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 pixelSize;
out vec2 place;
out vec4 colour;
void main() {
    place = uv;
    colour = tint;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

// The grey weights add up to 1, so a colour no brighter than its alpha stays so, as the blending
// in the constructor expects. Alpha itself is left alone.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform sampler2D page;
in vec2 place;
in vec4 colour;
out vec4 result;
void main() {
    result = colour;
#if TEXTURED
    result *= texture(page, place);
#endif
#if GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
})";

Result<GLuint> Link(bool textured, bool grey) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, body] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        // The version must be the very first line of a shader. The body begins with a line break,
        // which ends the last define.
        const std::string source =
            fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define GREY {:d}{}", textured, grey, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here; GL frees it along with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile errors are not asked for one by one: a shader that did not compile makes the linking
    // fail too.
    if (linked) return program;
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    const std::string_view reason = log.data();
    return Fail("the shaders do not build: {}", reason.substr(0, reason.find('\n')));
}

/// GL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Integer types are normalised, so a tint byte of 255 reaches the shader as 1.0. The call also
    // records the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// GL hands rows over from the bottom, while a Picture has them from the top, so rows are swapped
// in pairs: of 5 rows, 0 with 4 and 1 with 3, and the middle one stays.
Picture ReadPixels(Vec2i size) {
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * Picture::kChannels;
    Picture picture{size, Bytes(stride * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const auto row = [&](int y) { return picture.Pixels.begin() + y * stride; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

}  // namespace

Result<std::unique_ptr<Renderer>> Renderer::Create() {
    std::unique_ptr<Renderer> renderer(new Renderer);
    for (const bool textured : {false, true}) {
        for (const bool grey : {false, true}) {
            const auto program = Link(textured, grey);
            if (!program) return Failure{program.Error()};
            // Uniform locations belong to one program, so each of the four variants keeps its own.
            renderer->mPrograms[textured][grey] = {*program, glGetUniformLocation(*program, "pixelSize")};
        }
    }
    return renderer;
}

// There is one vertex format and one pair of buffers, so they are bound once and for all.
Renderer::Renderer() {
    // Both buffers stay bound afterwards. The attributes below and every later upload and draw
    // rely on that.
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    // Colours are taken as already multiplied by their alpha, so the source is added at full
    // weight.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::Draw(const DrawList& frame, Vec2i targetSize, const RenderSettings& settings) {
    mTextures.SetTarget(targetSize, settings);
    // A page that comes back into view is not idle, even where a new one wants room before it is reached.
    // The still screen's pages count as drawn too, for they are on show.
    const Texture* marked = nullptr;
    for (const auto& item : frame.Items()) {
        // A run of items on the same page marks it once; a page that returns after another is
        // marked again.
        if (item.Page.get() != std::exchange(marked, item.Page.get())) mTextures.MarkDrawn(item.Page);
    }
    mPlan.Clear();
    const std::span<const DrawList::Item> items = frame.Items();
    const int firstShown = std::max(0, BatchPlan::Backdrop(frame, items, SolidTest(settings)));
    const StillScreen::Plan still =
        mStill.Next(frame, firstShown, targetSize, [&](auto kept) { return Settled(kept, settings); });
    if (still.How == StillScreen::Step::None) ReleaseStill();
    // Neither the plan nor the still screen holds the frame before any more, so the pages that have died
    // since are freed before the rest of this frame's go up: a new game's pages do not come on top of the
    // old one's.
    mTextures.NextFrame();
    mLifts.NextFrame();
    // With 10 items of which 6 stand still, a Capture plans items 0 to 5 for the texture and then
    // 6 to 9 for the target. DrawAll takes the list from its start.
    const auto over = items.subspan(still.How == StillScreen::Step::DrawAll ? 0 : still.Items);

    Plan(frame, still.How == StillScreen::Step::Capture ? items.first(still.Items) : over, settings);
    if (still.How == StillScreen::Step::Capture) {
        CaptureStill(frame, targetSize);
        // Drawing the still screen used up the plan, so it is built anew for the items above.
        Plan(frame, over, settings);
    }
    DrawPlanned(frame, targetSize, over.size() < items.size());
    // One page decoded ahead a frame keeps the frame that first shows it from uploading them all.
    mTextures.UploadOnePrefetched(settings);
}

void Renderer::Plan(const DrawList& frame, std::span<const DrawList::Item> items,
                    const RenderSettings& settings) {
    mPlan.Build(frame, items, SolidTest(settings), LiftFinder(settings));
    // All uploads come first: changing a texture that a pending draw call reads would wait for that call.
    for (const auto& batch : mPlan.Batches()) {
        if (batch.Page) mTextures.Upload(batch.Page, settings);
    }
}

// The test holds the settings by reference, so it must not outlive the call it is made for. Asking
// it can upload a page.
BatchPlan::SolidTest Renderer::SolidTest(const RenderSettings& settings) {
    return [this, &settings](const TextureRef& page, const Rect& uv, int mipLevel) {
        return TextureCache::IsSolid(mTextures.Upload(page, settings), uv, mipLevel);
    };
}

// Magnified less than this, a page reads well enough from the level that it is held at.
constexpr float kLeastLiftedMagnification = 1.3f;

BatchPlan::LiftFinder Renderer::LiftFinder(const RenderSettings& settings) {
    return [this, &settings](const TextureRef& page, std::span<const Quad> quads,
                             float texelsPerPixel) -> std::optional<BatchPlan::Lift> {
        const TextureCache::Entry& entry = mTextures.Upload(page, settings);
        // Texels of the held level for each pixel. A page 2048 wide held at 512 and drawn at 2
        // full texels a pixel gives 0.5; times 1.3 that is 0.65, so a piece is looked for. At 3.2
        // it gives 0.8, then 1.04, and the held level is kept.
        const float heldPerPixel = texelsPerPixel * static_cast<float>(entry.Base.x) / entry.FullSize.x;
        if (entry.Base == entry.FullSize || heldPerPixel * kLeastLiftedMagnification > 1) return std::nullopt;
        return mLifts.Find(page, BatchPlan::UvOf(quads), mTextures, settings);
    };
}

bool Renderer::Settled(std::span<const DrawList::Item> items, const RenderSettings& settings) {
    return mLifts.Settled(mTextures) && std::ranges::none_of(items, [&](const DrawList::Item& item) {
               return item.Page && mTextures.Upload(item.Page, settings).Restoring;
           });
}

void Renderer::DrawPlanned(const DrawList& frame, Vec2i targetSize, bool overStill) {
    const Vec2 size = frame.ScreenSize();
    // Where the plan leaves no background in view, the copy would be hidden, so it is neither
    // uploaded nor drawn.
    mStillShown = overStill && mPlan.ShowsBackground();
    const Quad still = MakeQuad({Vec2{0}, size}, {Vec2{0}, Vec2{1}});
    UploadQuads(mStillShown ? &still : nullptr);
    glViewport(0, 0, targetSize.x, targetSize.y);
    if (mStillShown) {
        DrawStill(size);
    } else if (mPlan.ShowsBackground()) {
        const Color background = frame.Background();
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const auto& batch : mPlan.Batches()) DrawBatch(batch, size, Vec2(targetSize) / size);
    // glClear obeys the scissor, so a clip left on by the last batch would cut the next frame's
    // clearing short.
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::CaptureStill(const DrawList& frame, Vec2i targetSize) {
    // The target need not be the window's: Capture draws into its own framebuffer. So the binding
    // is remembered and put back.
    GLint shown = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    if (mStillTarget.Size != targetSize) {
        DeleteStillTarget();
        mStillTarget.Size = targetSize;
        glGenTextures(1, &mStillTarget.Texture);
        glBindTexture(GL_TEXTURE_2D, mStillTarget.Texture);
        // Storage made this way cannot change its size, hence a new texture for each new target
        // size.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, targetSize.x, targetSize.y);
        // It is copied texel for pixel.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        glGenFramebuffers(1, &mStillTarget.Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mStillTarget.Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mStillTarget.Texture, 0);
    }
    ++mStillScreensKept;
    glBindFramebuffer(GL_FRAMEBUFFER, mStillTarget.Framebuffer);
    // The texture cannot be read while it is being drawn into, so this pass starts from the
    // background.
    DrawPlanned(frame, targetSize, false);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
}

void Renderer::ReleaseStill() {
    DeleteStillTarget();
    mStill.Forget();
}

void Renderer::DeleteStillTarget() {
    if (mStillTarget.Texture == 0) return;
    glDeleteFramebuffers(1, &mStillTarget.Framebuffer);
    glDeleteTextures(1, &mStillTarget.Texture);
    mStillTarget = {};
}

void Renderer::DrawStill(Vec2 frameSize) {
    const Program& program = mPrograms[true][false];
    glUseProgram(program.Name);
    glUniform2f(program.PixelSize, 2 / frameSize.x, 2 / frameSize.y);
    glBindTexture(GL_TEXTURE_2D, mStillTarget.Texture);
    // What it shows is opaque, for it was drawn over the frame's background.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // The still quad lies just past the plan's: after 10 planned quads its indices start at byte
    // 240.
    glDrawElements(GL_TRIANGLES, Count(kQuadIndices), GL_UNSIGNED_INT,
                   Offset(mPlan.Quads().size() * sizeof(kQuadIndices)));
}

// The still screen's quad, when there is one, comes after the plan's.
void Renderer::UploadQuads(const Quad* still) {
    const auto& quads = mPlan.Quads();
    const int count = Count(quads) + (still ? 1 : 0);
    const std::ptrdiff_t planned = std::ssize(std::as_bytes(std::span(quads)));
    // Asking for new storage lets the driver leave the old one to draw calls still pending,
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, count * std::ptrdiff_t{sizeof(Quad)}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, planned, quads.data());
    if (still) glBufferSubData(GL_ARRAY_BUFFER, planned, sizeof(Quad), still);
    // The indices follow the same pattern for any quads, so they are rebuilt only when there are
    // too few. Doubling keeps that rare: 100 quads index 200, and a later 150 needs nothing.
    if (count <= mIndexedQuads) return;

    mIndexedQuads = 2 * count;
    std::vector<GLuint> indices;
    for (int quad = 0; quad < mIndexedQuads; ++quad) {
        // With four corners to a quad, quad 2 gets 8, 9, 10, 10, 11, 8.
        for (const GLuint corner : kQuadIndices) indices.push_back(quad * std::tuple_size_v<Quad> + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::DrawBatch(const BatchPlan::Batch& batch, Vec2 frameSize, Vec2 stretch) {
    const Program& program = mPrograms[batch.Page != nullptr][batch.Grey];
    glUseProgram(program.Name);
    glUniform2f(program.PixelSize, 2 / frameSize.x, 2 / frameSize.y);
    if (batch.Page) mTextures.Bind(*batch.Page, batch.MipLevel);
    Switch(GL_BLEND, batch.Blends);

    // Edges are rounded rather than sizes, so clips that share an edge meet without a gap.
    // Stretched by 1.2, a clip from 11 to 21 covers pixels 13 to 25.
    const Vec2i min = glm::round(batch.Clip.Min * stretch), max = glm::round(batch.Clip.Max * stretch);
    Switch(GL_SCISSOR_TEST, batch.Clip != Rect{Vec2{0}, frameSize});
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glDrawElements(GL_TRIANGLES, batch.QuadCount * Count(kQuadIndices), GL_UNSIGNED_INT,
                   Offset(batch.FirstQuad * sizeof(kQuadIndices)));
}

Picture Renderer::Capture(const DrawList& frame, const RenderSettings& settings) {
    const Vec2i size = frame.ScreenSize();
    if (size.x <= 0 || size.y <= 0) return {};
    GLuint pixels = 0, target = 0;
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    // Without an alpha channel in the storage, every pixel reads back as opaque.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    Draw(frame, size, settings);
    Picture picture = ReadPixels(size);

    // Deleting the bound framebuffer leaves the default one bound.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &pixels);
    return picture;
}

}  // namespace quintrel
