#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Widget.h"

namespace Engine {

/// Quads of a widget: four corners each, going round, with texture coordinates from (0, 0) at the sprite's bottom left
/// to (1, 1).
struct Quads {
    void Add(Vec2 position, Vec2 uv, Color color);

    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
};

/// Shows a sprite by name, or plain colour when it has none. Without a size it takes the sprite's.
class Image : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Where a filled image grows from. `Radial` goes clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    static bool HasSprite(const std::string& name);

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::string sprite;
    Type type = Type::Simple;
    /// Scales the borders of a sliced sprite, and tiles.
    float pixelSize = 1;
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;
    bool flipX = false;
    bool flipY = false;
    /// Fits the sprite inside the rectangle without distorting it.
    bool keepAspect = false;
    /// With it, the tint runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;

    /// Zero without a sprite.
    Vec2 spriteSize() const;
    void SizeToSprite();

    /// Adds geometry, in the object's space, to be drawn in place of the rectangle that `type` fills.
    virtual void Fill(Quads& quads) const;

protected:
    void OnCreate() override;
    /// `drawRect`, less what `keepAspect` leaves empty.
    Rect spriteRect() const;
};
ENGINE_ENUM(Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM(Image::FillFrom, Left, Right, Bottom, Top, Radial)

} // namespace Engine
