/*
 * Draws pictures through an SDL renderer, to a window or into an image that is read back. The
 * renderer is started on first need, with a hidden window if none was given, so the methods here
 * reach it through renderer(). Present and Capture share Draw, which turns the picture's upward y
 * axis into SDL's downward one. Pixel arrays run from the bottom row up, so what SDL delivers is
 * flipped. Where OpenGL offers sync objects, Present also keeps the program from running far ahead
 * of the graphics card.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/render/images/Texture.h"

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps a few allocations of its own until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\n";
}
#endif

namespace Engine {
namespace {

[[noreturn]] void ThrowSdlError(const std::string& doing) {
    throw std::runtime_error("Cannot " + doing + ": " + SDL_GetError());
}

class SdlImage final : public DeviceImage {
public:
    SdlImage(SDL_Renderer* renderer, Vec2i size, SDL_TextureAccess access)
        : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)) {
        if (!texture) ThrowSdlError("make an image");
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // Colours are taken as already multiplied by their alpha: half-transparent white is stored
        // as about 128 in all four channels, and is added to half of what lies behind it.
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }
    SdlImage(const SdlImage&) = delete;
    ~SdlImage() override { SDL_DestroyTexture(texture); }

    void Upload(Vec2i at, Vec2i size, const Color32* pixels) override {
        const SDL_Rect area{at.x, at.y, size.x, size.y};
        // The rows of `pixels` must follow each other without gaps, since the pitch is exactly one
        // row of the area.
        SDL_UpdateTexture(texture, &area, pixels, size.x * int(sizeof(Color32)));
    }

    SDL_Texture* const texture;
};

} // namespace

/// The sync objects of OpenGL and OpenGL ES 3, when the renderer draws through one of them.
struct SdlDevice::Fences {
    PFNGLFENCESYNCPROC create = nullptr;
    PFNGLCLIENTWAITSYNCPROC wait = nullptr;
    PFNGLDELETESYNCPROC remove = nullptr;
    GLsync lastFrame = nullptr;
};

SdlDevice::SdlDevice(SDL_Window* window) : window(window) {
    // A given window gets its renderer at once, so a failure shows up here and not at the first
    // picture.
    if (window) renderer();
}

SdlDevice::~SdlDevice() {
    // The fence belongs to the renderer's OpenGL context, so it goes first, and the window goes
    // after the renderer that draws on it. A window that was passed in stays with the caller.
    if (fences && fences->lastFrame) fences->remove(fences->lastFrame);
    if (started) SDL_DestroyRenderer(started);
    if (!ownsWindow) return;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* SdlDevice::renderer() {
    if (started) return started;
    if (!window) {
        // The override priority beats a video driver chosen through the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt signal into a quit event, instead of letting it
        // end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("draw off screen");
        window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) ThrowSdlError("draw off screen");
        ownsWindow = true;
    }
    // SDL's own software renderer cannot blend premultiplied alpha. Without a graphics card, the driver's is used.
    started = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!started) ThrowSdlError("start OpenGL");

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(started, &info);
    // The prefix also matches the OpenGL ES renderers. The functions can be looked up only now, as
    // that needs the context that the renderer has created.
    if (info.name && std::string_view(info.name).starts_with("opengl")) {
        Fences found{reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync")),
                     reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync")),
                     reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"))};
        // All three functions are needed; without them `fences` stays null and
        // KeepOneFrameInFlight does nothing.
        if (found.create && found.wait && found.remove) fences = std::make_unique<Fences>(found);
    }
    return started;
}

std::vector<Color32> SdlDevice::RasterizeSvg(const std::string& svg, Vec2i size) {
    // SDL reads the string in place, and the 1 makes the loader close the stream, even on failure.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), 1, "SVG"), SDL_FreeSurface);
    // A larger surface is accepted and cut to its top left part: 65 by 64 serves a request for 64
    // by 64.
    if (!surface || surface->w < size.x || surface->h < size.y) ThrowSdlError("read the art");
    std::vector<Color32> pixels(size_t(size.x) * size.y);
    SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), size.x * int(sizeof(Color32)));
    return FlipRows(std::move(pixels), size);
}

std::unique_ptr<DeviceImage> SdlDevice::CreateImage(Vec2i size) {
    return std::make_unique<SdlImage>(renderer(), size, SDL_TEXTUREACCESS_STATIC);
}

void SdlDevice::Present(const Picture& picture) {
    Draw(picture, {0, 0, 0, 255});
    SDL_RenderPresent(renderer());
    KeepOneFrameInFlight();
}

std::vector<Color32> SdlDevice::Capture(const Picture& picture) {
    const SdlImage target(renderer(), picture.size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer(), target.texture) != 0) ThrowSdlError("draw into an image");
    Draw(picture, {});
    // Reading takes from the current render target, so it must come before the switch back to the
    // window.
    std::vector<Color32> pixels = ReadPixels(picture.size);
    SDL_SetRenderTarget(renderer(), nullptr);
    return pixels;
}

Vec2i SdlDevice::outputSize() {
    Vec2i size;
    // This is counted in real pixels, which can be more than the window's own size on a
    // high-density display.
    SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
    return size;
}

void SdlDevice::SetVerticalSync(bool on) {
    SDL_RenderSetVSync(renderer(), on);
}

void SdlDevice::KeepOneFrameInFlight() {
    constexpr GLuint64 LONGEST_WAIT_NS = 1'000'000'000;
    if (!fences) return;
    const GLsync drawn = fences->create(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The fence of the frame just presented is stored, and the one before it is waited for, so the
    // processor is at most about a frame ahead. The first call finds none and does not wait.
    if (const GLsync before = std::exchange(fences->lastFrame, drawn)) {
        // The flush makes sure that the fence has been sent to the card, or the wait could run out
        // for nothing. After a second the program goes on regardless.
        fences->wait(before, GL_SYNC_FLUSH_COMMANDS_BIT, LONGEST_WAIT_NS);
        fences->remove(before);
    }
}

void SdlDevice::Draw(const Picture& picture, Color32 ground) {
    SDL_SetRenderDrawColor(renderer(), ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer());

    flipped = picture.points;
    for (Picture::Point& point : flipped) {
        point.position.y = float(picture.size.y) - point.position.y;
        point.uv = glm::clamp(point.uv, 0.f, 1.f); // SDL refuses a whole batch for one rounding error.
    }
    const Picture::Batch end{.firstIndex = int(picture.indices.size()), .firstPoint = int(flipped.size())};
    for (size_t i = 0; i < picture.batches.size(); ++i) {
        const Picture::Batch& batch = picture.batches[i];
        const Picture::Batch& next = i + 1 < picture.batches.size() ? picture.batches[i + 1] : end;
        // SDL wants the top edge: in a picture 100 high, a clip from y 10 to 30 starts at row 70
        // and is 20 high.
        const SDL_Rect clip{int(batch.clip.x), picture.size.y - int(batch.clip.max().y), int(batch.clip.width),
                            int(batch.clip.height)};
        if (SDL_RectEmpty(&clip) || next.firstIndex == batch.firstIndex) continue;

        // A batch without a page shows a coarse copy of what has been drawn so far, so the order
        // of batches matters.
        const auto blocks = batch.page ? nullptr : Pixelated(picture.size, batch.blocks);
        const auto* image = static_cast<const SdlImage*>(batch.page ? batch.page->image.get() : blocks.get());
        if (!image) continue;
        const Picture::Point& first = flipped[batch.firstPoint];
        constexpr int STRIDE = sizeof(Picture::Point);
        SDL_RenderSetClipRect(renderer(), &clip);
        // SDL reads positions, colours and texture coordinates straight out of the points, one
        // stride apart. The arrays start at the batch's first point, so its indices must count
        // from there and not from the start of the picture.
        SDL_RenderGeometryRaw(renderer(), image->texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              next.firstPoint - batch.firstPoint, &picture.indices[batch.firstIndex],
                              next.firstIndex - batch.firstIndex, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer(), nullptr);
}

std::vector<Color32> SdlDevice::ReadPixels(Vec2i size) {
    std::vector<Color32> pixels(size_t(size.x) * size.y);
    const SDL_Rect area{0, 0, size.x, size.y};
    if (SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * int(sizeof(Color32))))
        ThrowSdlError("read the picture back");
    return FlipRows(std::move(pixels), size);
}

std::unique_ptr<DeviceImage> SdlDevice::Pixelated(Vec2i size, Vec2 blocks) {
    const std::vector<Color32> drawn = ReadPixels(size);
    // There is never more than one block per pixel.
    const Vec2i count = glm::min(glm::round(blocks), Vec2(size));
    std::vector<Color32> samples;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            // Picks the pixel in the middle of each block using whole numbers: 100 pixels in 4
            // blocks give 12, 37, 62 and 87.
            const Vec2i centre = (Vec2i(x, y) * 2 + 1) * size / (count * 2);
            samples.push_back(drawn[centre.x + size_t(centre.y) * size.x]);
        }
    }
    auto image = std::make_unique<SdlImage>(renderer(), count, SDL_TEXTUREACCESS_STATIC);
    // Replaces the linear filter set by the constructor, so that the blocks keep hard edges when
    // stretched.
    SDL_SetTextureScaleMode(image->texture, SDL_ScaleModeNearest);
    image->Upload({}, count, samples.data());
    return image;
}

} // namespace Engine
