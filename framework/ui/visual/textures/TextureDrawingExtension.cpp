/*
 * Rasterises shapes on whole pixels. Lines, outlines and circles come down to `DrawPixel`, which
 * alone flips y for them; the functions above it hand the flag on with y unchanged, since
 * converting earlier would flip twice. Filled rectangles flip and clip once, then write directly.
 * The fills work on a copy of all pixels and write it back at the end.
 */
#include "framework/ui/visual/textures/TextureDrawingExtension.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace Tavrin::TextureDrawingExtension {

int TransformToLeftTopY(float y, int height) {
    // Truncates before flipping: 10.7 in a height of 64 gives 54, where flipping first would give
    // 53.
    return TransformToLeftTopY(TruncateToInt(y), height);
}

void DrawPixel(Texture& texture, int x, int y, Color color, bool transformToLeftTopY) {
    DrawPixel(texture, x, y, texture.width(), texture.height(), color, transformToLeftTopY);
}

void DrawPixel(Texture& texture, int x, int y, int width, int height, Color color, bool transformToLeftTopY) {
    if (x < 0 || y < 0 || x > width || y > height) return;
    texture.SetPixel(x, transformToLeftTopY ? TransformToLeftTopY(y, height) : y, color);
}

void DrawLine(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY) {
    (x0 == x1 || y0 == y1 ? StraightLine : Line)(texture, x0, y0, x1, y1, color, transformToLeftTopY);
}

void DrawLine(Texture& texture, float x0, float y0, float x1, float y1, Color color, bool transformToLeftTopY) {
    DrawLine(texture, TruncateToInt(x0), TruncateToInt(y0), TruncateToInt(x1), TruncateToInt(y1), color,
             transformToLeftTopY);
}

void DrawLine(Texture& texture, Vec2 from, Vec2 to, Color color, bool transformToLeftTopY) {
    DrawLine(texture, from.x, from.y, to.x, to.y, color, transformToLeftTopY);
}

void StraightLine(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY) {
    // One of the two differences is 0, so the larger is the length. Starting from the smaller
    // coordinates makes the order of the ends irrelevant, and a single point has length 0 and
    // still gets its pixel.
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= length; ++i)
        DrawPixel(texture, std::min(x0, x1) + i * (x0 != x1), std::min(y0, y1) + i * (y0 != y1), color,
                  transformToLeftTopY);
}

void Line(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY) {
    // Axis 0 is x and 1 is y. The walk follows the longer axis, so that moving at most one pixel
    // across per step leaves no gaps; a tie goes to x.
    const int along = std::abs(x1 - x0) < std::abs(y1 - y0), across = 1 - along;
    Vec2i at{x0, y0}, end{x1, y1};
    // The loop only counts up, so the ends are put in order first, and `step` must be worked out
    // after that.
    if (at[along] > end[along]) std::swap(at, end);
    const int run = end[along] - at[along], rise = std::abs(end[across] - at[across]);
    const int step = end[across] > at[across] ? 1 : -1;
    for (int error = run / 2; at[along] < end[along]; ++at[along]) {
        DrawPixel(texture, at.x, at.y, color, transformToLeftTopY);
        // `error` spreads the sideways steps evenly. From (0, 0) to (4, 2) it starts at 2 and
        // falls by 2 a pixel; each time it drops below 0, y rises and 4 is added. That draws (0,
        // 0), (1, 0), (2, 1) and (3, 1).
        if (error -= rise; error < 0) {
            at[across] += step;
            error += run;
        }
    }
}

void DrawRectangle(Texture& texture, int x, int y, int w, int h, Color color, bool transformToLeftTopY) {
    for (int column : {x, x + w}) DrawLine(texture, column, y, column, y + h, color, transformToLeftTopY);
    for (int row : {y, y + h}) DrawLine(texture, x, row, x + w, row, color, transformToLeftTopY);
}

void DrawRectangle(Texture& texture, Rect rect, Color color, bool transformToLeftTopY) {
    DrawRectangle(texture, TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width),
                  TruncateToInt(rect.height), color, transformToLeftTopY);
}

void DrawFilledRectangle(Texture& texture, int x, int y, int w, int h, Color color, bool transformToLeftTopY) {
    // Turns the distance from the top into the lowest row, so the loops can count up: in a height
    // of 100, y 10 and h 20 give rows 70 to 89.
    if (transformToLeftTopY) y = texture.height() - y - h;
    for (int row = std::max(y, 0); row < std::min(y + h, texture.height()); ++row)
        for (int column = std::max(x, 0); column < std::min(x + w, texture.width()); ++column)
            texture.SetPixel(column, row, color);
}

void DrawFilledRectangle(Texture& texture, Rect rect, Color color, bool transformToLeftTopY) {
    DrawFilledRectangle(texture, TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width),
                        TruncateToInt(rect.height), color, transformToLeftTopY);
}

void DrawCircle(Texture& texture, int x, int y, int radius, Color color, bool transformToLeftTopY) {
    Circle(texture, x, y, radius, false, color, transformToLeftTopY);
}

void DrawFilledCircle(Texture& texture, int x, int y, int radius, Color color, bool transformToLeftTopY) {
    Circle(texture, x, y, radius, true, color, transformToLeftTopY);
}

void Circle(Texture& texture, int x, int y, int radius, bool filled, Color color, bool transformToLeftTopY) {
    // Walks one eighth of the circle, from the level axis to the diagonal, and leaves the rest to
    // mirroring. Radius 3 gives the offsets (3, 0), (3, 1) and (2, 2). Radius 0 gives the centre
    // alone, and a negative radius draws nothing.
    for (int dx = radius, dy = 0, decision = 1 - radius; dx >= dy;) {
        (filled ? ScanLineCircle : PlotCircle)(texture, dx, x, dy, y, color, transformToLeftTopY);
        ++dy;
        // Negative means that the midpoint between the two candidate columns is inside the circle,
        // so `dx` stays; otherwise it moves in by one. Both updates count on `dy` being raised
        // already.
        if (decision < 0) {
            decision += 2 * dy + 1;
        } else {
            --dx;
            decision += 2 * (dy - dx) + 2;
        }
    }
}

void PlotCircle(Texture& texture, int dx, int x, int dy, int y, Color color, bool transformToLeftTopY) {
    for (Vec2i offset : {Vec2i(dx, dy), Vec2i(dy, dx), Vec2i(dx, -dy), Vec2i(dy, -dx)})
        for (int column : {x - offset.x, x + offset.x})
            DrawPixel(texture, column, y + offset.y, color, transformToLeftTopY);
}

void ScanLineCircle(Texture& texture, int dx, int x, int dy, int y, Color color, bool transformToLeftTopY) {
    // The swapped offsets fill the rows near the top and bottom, which the others never reach
    // because `dy` stops at the diagonal.
    for (Vec2i offset : {Vec2i(dx, dy), Vec2i(dy, dx), Vec2i(dx, -dy), Vec2i(dy, -dx)})
        DrawLine(texture, x - offset.x, y + offset.y, x + offset.x, y + offset.y, color, transformToLeftTopY);
}

void FloodFill(Texture& texture, int startX, int startY, Color newColor, bool transformToLeftTopY) {
    // Flipped here because `FillRegion` takes plain texture coordinates.
    if (transformToLeftTopY) startY = TransformToLeftTopY(startY, texture.height());
    const Color32 target = Color32::From(texture.GetPixel(startX, startY));
    FillRegion(texture, {startX, startY}, Color32::From(newColor), [&](Color32 pixel) { return pixel == target; });
}

void FillRegion(Texture& texture, Vec2i start, Color32 newColor, const std::function<bool(Color32)>& belongs) {
    std::vector<Color32> pixels = texture.pixels();
    // A list of pending pixels replaces recursion, so a large region does not deepen the call
    // stack.
    for (std::vector<Vec2i> pending{start}; !pending.empty();) {
        const Vec2i at = pending.back();
        pending.pop_back();
        // Neighbours are queued unchecked, so this test has to come before the index is formed.
        if (at.x < 0 || at.y < 0 || at.x >= texture.width() || at.y >= texture.height()) continue;
        Color32& pixel = pixels[at.x + size_t(at.y) * texture.width()];
        // The new colour also marks visited pixels. Without that test, a `belongs` that accepts
        // the new colour would keep the loop going forever.
        if (pixel == newColor || !belongs(pixel)) continue;
        pixel = newColor;
        for (Vec2i step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)}) pending.push_back(at + step);
    }
    texture.SetPixels(std::move(pixels));
}

} // namespace Tavrin::TextureDrawingExtension
