#pragma once

#include <memory>
#include <vector>

#include "platform/render/Device.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

/// Draws through SDL, into a window or without any display.
class SdlDevice final : public Device {
public:
    /// Without a window it draws off screen, and starts the graphics driver only when first asked to draw.
    /// Throws `std::runtime_error` when the machine cannot draw.
    explicit SdlDevice(SDL_Window* window = nullptr);
    ~SdlDevice() override;

    std::vector<Color32> RasterizeSvg(const std::string& svg, Vec2i size) override;
    std::unique_ptr<DeviceImage> CreateImage(Vec2i size) override;
    void Present(const Picture& picture) override;
    std::vector<Color32> Capture(const Picture& picture) override;

    /// The size of the window in pixels.
    Vec2i outputSize();
    void SetVerticalSync(bool on);

private:
    struct Fences;

    SDL_Renderer* renderer();
    /// Waits until the frame before this one has been drawn. Where nothing else waits, as with no display, a driver
    /// that draws on the processor would otherwise take frames in faster than it draws them, and hold each one's
    /// triangles.
    void KeepOneFrameInFlight();
    void Draw(const Picture& picture, Color32 ground);
    std::vector<Color32> ReadPixels(Vec2i size);
    /// What has been drawn so far, as an image of that many blocks.
    std::unique_ptr<DeviceImage> Pixelated(Vec2i size, Vec2 blocks);

    SDL_Window* window;
    bool ownsWindow = false;
    SDL_Renderer* started = nullptr;
    std::unique_ptr<Fences> fences;
    /// The points of the picture as SDL wants them, with y down.
    std::vector<Picture::Point> flipped;
};

} // namespace Engine
