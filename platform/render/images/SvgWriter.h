#pragma once

#include <span>
#include <string>

#include "platform/base/Color.h"
#include "platform/render/images/Sprite.h"

namespace Engine {

/// Builds a sprite from flat shapes, as vector art. Positions are pixels from the upper left corner.
class SvgWriter {
public:
    explicit SvgWriter(Vec2 pictureSize) : size(pictureSize) {}

    void Disc(Vec2 centre, float radius, Color color);
    void Box(Rect rect, float cornerRadius, Color color);
    /// With round ends and corners. `filled` closes it and fills it too.
    void Line(std::span<const Vec2> points, float width, Color color, bool filled = false);
    /// Adds markup as it stands.
    void Append(std::string_view markup) { shapes += markup; }

    SpritePtr ToSprite(std::string name) const;

private:
    Vec2 size;
    std::string shapes;
};

} // namespace Engine
