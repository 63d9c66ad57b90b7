#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/images/Texture.h"

namespace Engine {

using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins, in the sprite's pixels, that keep their size when it is drawn in nine slices.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a natural size and a pivot: vector art, or a part of a texture. `Sprites` finds them by name.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    /// The root element gives `width` and `height` (or `viewBox`), and may give `data-border="left bottom right top"`
    /// (or one number for all), `data-pivot="x y"` and `data-pixels-per-unit`. Throws `AssetError`.
    static SpritePtr FromSvg(std::string name, const std::string& svg);
    static SpritePtr FromTexture(TexturePtr texture, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    static SpritePtr FromTexture(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit);

    std::string name;
    /// Its place in `texture()`, in pixels.
    Rect rect;
    /// As a fraction of the size, from the lower left corner.
    Vec2 pivot{0.5f};
    SpriteBorder border;
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    /// In pixels.
    Vec2 size() const { return rect.size(); }
    /// In world units, around the pivot.
    Rect bounds() const;
    /// For vector art, its picture at the natural size.
    TexturePtr texture() const;

private:
    friend class RasterCache;
    friend class DrawList;
    friend class Texture;

    /// The vector art, stretched to that many pixels. Blank without a device.
    std::vector<Color32> Rasterize(Vec2i pixels) const;

    TexturePtr source;
    /// The document from its view box on, without a size.
    std::string svg;
    mutable std::weak_ptr<Texture> picture;
    mutable std::vector<std::shared_ptr<const Raster>> rasters;
};

/// A sprite is authored as its name; "" is none.
void ReadValue(const FieldReader& reader, SpritePtr& sprite);

} // namespace Engine
