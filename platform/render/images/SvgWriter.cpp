/*
 * Collects shapes as SVG markup in one string, and wraps it in a sized root element for
 * `Sprite::FromSvg`. Later shapes paint over earlier ones, so the order of calls is the order of
 * stacking. `ToSprite` leaves the markup in place, so more can be added and another sprite made.
 */
#include "platform/render/images/SvgWriter.h"

#include <charconv>
#include <cstdio>

namespace Engine {
namespace {

std::string Number(float value) {
    // The longest finite float takes 42 characters here: a sign, 39 digits, the point and one
    // decimal. Unlike the stream functions, `to_chars` ignores the locale, so the point stays a
    // point.
    char text[48];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, 1).ptr};
}

std::string Attribute(const char* name, float value) {
    return " " + std::string(name) + "=\"" + Number(value) + "\"";
}

std::string Attribute(const char* name, Color color) {
    // Clamping keeps each channel within two hex digits. Alpha is not written.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    char text[32];
    std::snprintf(text, sizeof text, " %s=\"#%02X%02X%02X\"", name, byte(color.r), byte(color.g), byte(color.b));
    return text;
}

} // namespace

void SvgWriter::Disc(Vec2 centre, float radius, Color color) {
    shapes += "<circle" + Attribute("cx", centre.x) + Attribute("cy", centre.y) + Attribute("r", radius) +
              Attribute("fill", color) + "/>";
}

void SvgWriter::Box(Rect rect, float cornerRadius, Color color) {
    shapes += "<rect" + Attribute("x", rect.x) + Attribute("y", rect.y) + Attribute("width", rect.width) +
              Attribute("height", rect.height) + Attribute("rx", cornerRadius) + Attribute("fill", color) + "/>";
}

void SvgWriter::Line(std::span<const Vec2> points, float width, Color color, bool filled) {
    // The disc has the look of a line of no length with round ends.
    if (points.size() == 1) return Disc(points[0], width / 2, color);
    shapes += filled ? "<polygon" + Attribute("fill", color) : R"(<polyline fill="none")";
    shapes += Attribute("stroke", color) + Attribute("stroke-width", width);
    shapes += R"( stroke-linecap="round" stroke-linejoin="round" points=")";
    for (Vec2 point : points) shapes += Number(point.x) + " " + Number(point.y) + " ";
    shapes += "\"/>";
}

SpritePtr SvgWriter::ToSprite(std::string name) const {
    return Sprite::FromSvg(std::move(name),
                           "<svg" + Attribute("width", size.x) + Attribute("height", size.y) + ">" + shapes + "</svg>");
}

} // namespace Engine
