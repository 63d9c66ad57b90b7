#pragma once

#include "platform/base/Enum.h"

namespace Engine {
class Fields;
}

namespace Tavrin {

enum class AnchorHorizontal { Left, Center, Right };
ENGINE_ENUM(AnchorHorizontal, Left, Center, Right)
enum class AnchorVertical { Top, Middle, Bottom };
ENGINE_ENUM(AnchorVertical, Top, Middle, Bottom)

/// A window on a picture. Its size and offsets are fractions.
struct ScreenShotOption {
    void Describe(Engine::Fields& fields);

    float width = 0.6f;
    float height = 0.4f;
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0;
};

/// Whole pixels, counted from the lower left corner.
struct PixelWindow {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelWindow&) const = default;
};

namespace ScreenShotOptionExtension {

/// The window inside a picture of `w` by `h`. Offsets are fractions of the whole picture, and `Top` means the first
/// rows, which are the lowest.
PixelWindow Crop(const ScreenShotOption& option, int w, int h);
/// Where an overlay of `iw` by `ih` goes on a picture of `bw` by `bh`. Offsets are fractions of the free space, and
/// lead away from the anchored edge.
PixelWindow Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);

} // namespace ScreenShotOptionExtension
} // namespace Tavrin
