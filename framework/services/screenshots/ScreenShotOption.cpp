#include "framework/services/screenshots/ScreenShotOption.h"

#include <algorithm>

#include "platform/assets/Fields.h"

using Engine::FloorToInt;

namespace Tavrin {
namespace {

int WindowLength(float fraction, int of, int most) {
    return std::clamp(FloorToInt(fraction * float(of)), 0, most);
}

/// `anchor` counts from the first pixel of the axis: 0 is its start, 1 its middle and 2 its end.
int AnchoredStart(int anchor, int room, float offset) {
    return std::clamp(FloorToInt(float(room * anchor / 2) + offset), 0, room);
}

int PlacedStart(int anchor, int room, float offset) {
    const int unit = anchor == 0 ? room : anchor == 1 ? room / 2 : -room;
    return AnchoredStart(anchor, room, offset * float(unit));
}

} // namespace

void ScreenShotOption::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, width, height, anchorX, offsetX, anchorY, offsetY);
}

PixelWindow ScreenShotOptionExtension::Crop(const ScreenShotOption& option, int w, int h) {
    const int width = WindowLength(option.width, w, w), height = WindowLength(option.height, h, h);
    return {AnchoredStart(int(option.anchorX), w - width, option.offsetX * float(w)),
            AnchoredStart(int(option.anchorY), h - height, option.offsetY * float(h)), width, height};
}

PixelWindow ScreenShotOptionExtension::Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih) {
    const int width = WindowLength(option.width, iw, bw), height = WindowLength(option.height, ih, bh);
    return {PlacedStart(int(option.anchorX), bw - width, option.offsetX),
            PlacedStart(2 - int(option.anchorY), bh - height, option.offsetY), width, height};
}

} // namespace Tavrin
