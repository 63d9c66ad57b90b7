#pragma once

#include <memory>

#include "platform/widgets/Widget.h"

namespace Engine {

class Texture;

/// Shows a texture made at run time: a thumbnail, a screenshot or a download. Without one it draws nothing.
class TextureImage : public Widget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::shared_ptr<Texture> texture;
    /// The part shown, from (0, 0) at the bottom left.
    Rect uvRect{0, 0, 1, 1};
    /// Fits the texture inside the rectangle without distorting it.
    bool keepAspect = false;
};

} // namespace Engine
