/*
 * Turns the enabled cameras into pictures and passes them to the device. Presenting and capturing
 * share one path: cameras with a target render into their textures, then the others draw into one
 * list that is kept between frames. Painting a texture uses a list of its own and leaves the
 * frame's list alone.
 */
#include "platform/render/Graphics.h"

#include "platform/render/DrawList.h"
#include "platform/render/components/Camera.h"
#include "platform/render/images/RasterCache.h"
#include "platform/scene/Application.h"

namespace Engine::Graphics {
namespace {

struct GraphicsState {
    std::unique_ptr<Device> device;
    CallbackList<const Camera&, DrawQueue&> onCollect;
    /// Kept for its memory.
    DrawList frame;
};

GraphicsState& graphics() {
    // Never deleted, so static objects can still reach it while they are destroyed at exit.
    static GraphicsState& instance = *new GraphicsState;
    return instance;
}

const Picture& BuildWholeFrame() {
    // Textures are filled before the frame is built, so that whatever shows them on screen shows
    // this frame's contents.
    for (Camera* camera : Camera::All())
        if (camera->target) camera->RenderTo(camera->target);
    BuildFrame(graphics().frame);
    return graphics().frame.picture();
}

std::vector<Color32> CaptureStraight(const Picture& picture) {
    std::vector<Color32> pixels = device()->Capture(picture);
    for (Color32& pixel : pixels)
        if (pixel.a < 255) pixel = pixel.Unpremultiplied();
    return pixels;
}

} // namespace

Device* device() {
    return graphics().device.get();
}

void SetDevice(std::unique_ptr<Device> device) {
    // The cache is emptied while the old device still exists; the assignment below destroys that
    // device.
    RasterCache::instance().Clear();
    graphics().device = std::move(device);
}

CallbackList<const Camera&, DrawQueue&>& onCollect() {
    return graphics().onCollect;
}

void BuildFrame(DrawList& list) {
    list.Reset(Application::screenSize());
    RasterCache::instance().BeginFrame();
    RasterCache::instance().Gathered([&] {
        // This callback may run twice. Without a fresh start the second pass would be added on top
        // of the first.
        list.Reset(Application::screenSize());
        for (const Camera* camera : Camera::All())
            if (!camera->target) camera->Draw(list);
    });
}

void PresentFrame() {
    if (device()) device()->Present(BuildWholeFrame());
}

TexturePtr CaptureFrame() {
    if (!device()) return Texture::Create(Application::screenSize(), BLACK);
    std::vector<Color32> pixels = device()->Capture(BuildWholeFrame());
    // The window has a black ground, over which premultiplied colours stay as they are.
    for (Color32& pixel : pixels) pixel.a = 255;
    return Texture::Create(Application::screenSize(), std::move(pixels));
}

void Paint(Texture& target, const std::function<void(DrawList&)>& paint) {
    if (!device() || target.pixels().empty()) return;
    DrawList list;
    RasterCache::instance().Gathered([&] {
        list.Reset(target.size());
        // The result replaces all of the texture's pixels, so its present contents must be drawn
        // first to survive.
        list.AddTexture(target, Rect::FromCorners({}, target.size()));
        paint(list);
    });
    target.SetPixels(CaptureStraight(list.picture()));
}

} // namespace Engine::Graphics
