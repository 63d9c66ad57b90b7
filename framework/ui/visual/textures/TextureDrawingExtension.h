#pragma once

#include <functional>

#include "platform/render/images/Texture.h"

/// Draws hard-edged shapes into a texture's pixels. With `transformToLeftTopY`, y counts down from the top edge.
/// Whatever falls outside the texture is dropped.
namespace Tavrin::TextureDrawingExtension {

using Engine::Color;
using Engine::Texture;

inline int TransformToLeftTopY(int y, int height) {
    return height - y;
}
int TransformToLeftTopY(float y, int height);

void DrawPixel(Texture& texture, int x, int y, Color color, bool transformToLeftTopY = false);
/// As if the texture were `width` by `height`.
void DrawPixel(Texture& texture, int x, int y, int width, int height, Color color, bool transformToLeftTopY = false);

/// An upright or level line has both its ends. A slanted one lacks the end that is further along its longer axis.
void DrawLine(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY = false);
void DrawLine(Texture& texture, float x0, float y0, float x1, float y1, Color color, bool transformToLeftTopY = false);
void DrawLine(Texture& texture, Engine::Vec2 from, Engine::Vec2 to, Color color, bool transformToLeftTopY = false);
/// The two kinds of `DrawLine`.
void StraightLine(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY = false);
void Line(Texture& texture, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY = false);

/// The outline runs through both corners, and so is one pixel larger than the filled form.
void DrawRectangle(Texture& texture, int x, int y, int w, int h, Color color, bool transformToLeftTopY = false);
void DrawRectangle(Texture& texture, Engine::Rect rect, Color color, bool transformToLeftTopY = false);
void DrawFilledRectangle(Texture& texture, int x, int y, int w, int h, Color color, bool transformToLeftTopY = false);
void DrawFilledRectangle(Texture& texture, Engine::Rect rect, Color color, bool transformToLeftTopY = false);

void DrawCircle(Texture& texture, int x, int y, int radius, Color color, bool transformToLeftTopY = false);
void DrawFilledCircle(Texture& texture, int x, int y, int radius, Color color, bool transformToLeftTopY = false);
void Circle(Texture& texture, int x, int y, int radius, bool filled, Color color, bool transformToLeftTopY = false);
/// One step of a circle: the eight mirror images of an offset from the centre, or the four rows between them.
void PlotCircle(Texture& texture, int dx, int x, int dy, int y, Color color, bool transformToLeftTopY = false);
void ScanLineCircle(Texture& texture, int dx, int x, int dy, int y, Color color, bool transformToLeftTopY = false);

/// Recolours the pixels of one colour that are joined, side to side, to the start.
void FloodFill(Texture& texture, int startX, int startY, Color newColor, bool transformToLeftTopY = false);
/// The same for the pixels that `belongs` accepts. Those that have the new colour already are a border.
void FillRegion(Texture& texture, Engine::Vec2i start, Engine::Color32 newColor,
                const std::function<bool(Engine::Color32)>& belongs);

} // namespace Tavrin::TextureDrawingExtension
