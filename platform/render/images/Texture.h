#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/images/Color32.h"

namespace Engine {

class FieldReader;
class Sprite;
class Texture;
struct Raster;

using TexturePtr = std::shared_ptr<Texture>;

/// A picture whose pixels can be read and written, and into which a camera can draw. Alpha is straight, and pixel
/// (0, 0) is the lower left one. Changes show by themselves the next time it is drawn.
class Texture {
public:
    /// Throws `std::invalid_argument` for a negative size, or for pixels that do not fill it.
    static TexturePtr Create(Vec2i size, Color fill = CLEAR);
    static TexturePtr Create(Vec2i size, std::vector<Color32> pixels);
    /// Reads a PNG or JPEG file's bytes. Null when they are neither.
    static TexturePtr Decode(std::string_view bytes);
    /// The packaged "art/<path>.png", or else the picture of the sprite of that name. Null when there is neither.
    static TexturePtr Find(const std::string& path);
    /// One shared, opaque black pixel.
    static const TexturePtr& Black();

    std::string name;

    Vec2i size() const { return extent; }
    int width() const { return extent.x; }
    int height() const { return extent.y; }

    /// Row by row from the bottom: the index is x + y * width.
    const std::vector<Color32>& pixels() const;
    void SetPixels(std::vector<Color32> pixels);
    /// Outside the texture, reading gives the nearest edge and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// `u` and `v` run from 0 to 1 between the outer edges.
    Color GetPixelBilinear(float u, float v) const;

    std::string EncodePng() const;

private:
    friend class RasterCache;
    friend class Sprite;
    friend class DrawList;

    Texture() = default;
    void BeginChange();

    Vec2i extent;
    mutable std::vector<Color32> data;
    /// The vector art that it shows until a pixel is written. It is drawn from that, and so stays sharp at any size.
    std::shared_ptr<const Sprite> art;
    mutable std::vector<std::shared_ptr<const Raster>> rasters;
};

/// Turns pixels that go from the top row down into ones that go from the bottom row up, and back.
std::vector<Color32> FlipRows(std::vector<Color32> pixels, Vec2i size);

/// A texture is authored as its path.
void ReadValue(const FieldReader& reader, TexturePtr& texture);

} // namespace Engine
