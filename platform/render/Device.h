#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/images/Color32.h"

namespace Engine {

/// Pixels that the device holds, with premultiplied alpha.
class DeviceImage {
public:
    virtual ~DeviceImage() = default;
    virtual void Upload(Vec2i at, Vec2i size, const Color32* pixels) = 0;
};

/// An image that triangles are drawn from. `RasterCache` fills it, and takes the image away when it needs the room.
struct Page {
    std::unique_ptr<DeviceImage> image;
    /// A spot of plain white, so that plain colour does not break a batch. None on the page of one large picture.
    bool hasWhite = false;
    int64_t lastUse = 0;
};

/// What a `DrawList` makes and a device draws. Positions are pixels from the lower left; colours are premultiplied.
struct Picture {
    struct Point {
        Vec2 position;
        Color32 color;
        Vec2 uv;
    };
    /// One draw call: the indices from `firstIndex` up to those of the next batch.
    struct Batch {
        std::shared_ptr<Page> page;
        Rect clip;
        int firstIndex = 0;
        int firstPoint = 0;
        /// Without a page, the batch shows what was drawn before it in this many blocks.
        Vec2 blocks;
    };

    Vec2i size;
    std::vector<Point> points;
    /// They count from their batch's `firstPoint`.
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// What drawing needs of the machine. All pixels go row by row from the bottom.
class Device {
public:
    virtual ~Device() = default;

    /// The document is `size` pixels large. Answers straight alpha, or throws `std::runtime_error`. Several threads may
    /// call it at once; everything else belongs to the thread that draws.
    virtual std::vector<Color32> RasterizeSvg(const std::string& svg, Vec2i size) = 0;
    virtual std::unique_ptr<DeviceImage> CreateImage(Vec2i size) = 0;

    virtual void Present(const Picture& picture) = 0;
    /// Draws off screen, on a clear ground. Answers premultiplied alpha.
    virtual std::vector<Color32> Capture(const Picture& picture) = 0;
};

} // namespace Engine
