/*
 * Turns SVG text or a part of a texture into sprites, and draws the vector ones into pixels on
 * demand. `FromSvg` takes the start tag apart, checks its measures and stores the document without
 * a size, so that `Rasterize` can put a width and height in front of it. `texture()` gives vector
 * art a `Texture` whose pixels are drawn when they are first read. That texture keeps the sprite
 * alive while the sprite holds it weakly, so the two form no cycle.
 */
#include "platform/render/images/Sprite.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/assets/FieldReader.h"
#include "platform/render/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/images/Sprites.h"

namespace Engine {
namespace {

/// Removes an attribute from a start tag, and answers its value. Empty when there is none.
std::string TakeAttribute(std::string& tag, const std::string& name) {
    // The space in front keeps "width" from matching the end of "stroke-width".
    const size_t start = tag.find(" " + name + "=");
    if (start == std::string::npos) return "";
    // For ` width="20"` found at 0, this is 0 + 5 + 2 = 7, the opening quote. Whichever kind of
    // quote stands there must also close the value.
    const size_t open = start + name.size() + 2;
    const size_t close = tag.find(tag[open], open + 1);
    if (close == std::string::npos) return "";
    const std::string value = tag.substr(open + 1, close - open - 1);
    tag.erase(start, close + 1 - start);
    return value;
}

std::vector<float> NumbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    return numbers;
}

} // namespace

SpritePtr Sprite::FromSvg(std::string name, const std::string& svg) {
    const auto wrong = [&](const std::string& problem) { return AssetError("sprite " + name + ": " + problem); };
    const size_t start = svg.find("<svg");
    const size_t end = svg.find('>', start);
    // Without "<svg", `start` is npos and the search for '>' finds nothing either, so one check
    // covers both.
    if (end == std::string::npos) throw wrong("no svg element");
    std::string tag = svg.substr(start + 4, end - start - 4);
    // `TakeAttribute` looks for a space before the name, so other white space must become one
    // first.
    std::ranges::replace_if(
        tag, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');

    // Each call also removes the attribute from `tag`, and what is left goes into the stored
    // document. A lone number counts for all: data-border="8" becomes 8, 8, 8, 8.
    const auto take = [&](const std::string& attribute, size_t count, std::vector<float> fallback) {
        const std::string text = TakeAttribute(tag, attribute);
        if (text.empty()) return fallback;
        std::vector<float> numbers = NumbersIn(text);
        if (numbers.size() == 1) numbers.resize(count, float(numbers[0]));
        if (numbers.size() != count) throw wrong(attribute + " needs " + std::to_string(count) + " number(s)");
        return numbers;
    };
    std::vector<float> view = take("viewBox", 4, {0, 0, 0, 0});
    // The view box is read first because it stands in for a missing side: viewBox="0 0 64 32"
    // alone gives 64 by 32.
    const Vec2 size{take("width", 1, {view[2]})[0], take("height", 1, {view[3]})[0]};
    // Written as a negation so that NaN fails too.
    if (!(size.x > 0 && size.y > 0)) throw wrong("it has no size");
    if (view[2] <= 0 || view[3] <= 0) view = {0, 0, size.x, size.y};
    const std::vector<float> border = take("data-border", 4, {0, 0, 0, 0});
    // The order is left, bottom, right, top. On a sprite 64 wide, 40 left and 30 right make 70,
    // which throws.
    if (border[0] + border[2] > size.x || border[1] + border[3] > size.y) throw wrong("its borders overlap");
    const std::vector<float> pivot = take("data-pivot", 2, {0.5f, 0.5f});

    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, size.x, size.y};
    sprite->pivot = {pivot[0], pivot[1]};
    sprite->border = {border[0], border[1], border[2], border[3]};
    sprite->pixelsPerUnit = take("data-pixels-per-unit", 1, {DEFAULT_PIXELS_PER_UNIT})[0];
    if (!(sprite->pixelsPerUnit > 0)) throw wrong("data-pixels-per-unit must be positive");

    // Dropped because the document gets its own value, and XML forbids an attribute twice. "none"
    // lets the art stretch separately in each direction.
    TakeAttribute(tag, "preserveAspectRatio");
    std::ostringstream document;
    document << "viewBox=\"" << view[0] << ' ' << view[1] << ' ' << view[2] << ' ' << view[3]
             << "\" preserveAspectRatio=\"none\"" << tag << svg.substr(end);
    sprite->svg = std::move(document).str();
    sprite->name = std::move(name);
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, float pixelsPerUnit) {
    // Measured in a statement of its own, before the texture is moved from.
    const Rect whole = Rect::FromCorners({}, texture->size());
    return FromTexture(std::move(texture), whole, Vec2(0.5f), pixelsPerUnit);
}

SpritePtr Sprite::FromTexture(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->source = std::move(texture);
    return sprite;
}

Rect Sprite::bounds() const {
    // 200 by 100 pixels at 100 per unit with a centred pivot give 2 by 1 units, starting at (-1,
    // -0.5).
    const Vec2 units = size() / pixelsPerUnit;
    return {-pivot.x * units.x, -pivot.y * units.y, units.x, units.y};
}

TexturePtr Sprite::texture() const {
    if (source) return source;
    // Callers share one picture for as long as somebody holds it; after that the next call makes a
    // new one.
    if (TexturePtr kept = picture.lock()) return kept;
    TexturePtr made(new Texture);
    made->name = name;
    made->extent = glm::ceil(size());
    // Needs a sprite that a shared pointer owns, as the factories make it.
    made->art = shared_from_this();
    picture = made;
    return made;
}

std::vector<Color32> Sprite::Rasterize(Vec2i pixels) const {
    if (!Graphics::device()) return std::vector<Color32>(size_t(pixels.x) * pixels.y);
    try {
        return Graphics::device()->RasterizeSvg(
            "<svg width=\"" + std::to_string(pixels.x) + "\" height=\"" + std::to_string(pixels.y) + "\" " + svg,
            pixels);
    } catch (const std::runtime_error& error) {
        throw AssetError("sprite " + name + ": " + error.what());
    }
}

void ReadValue(const FieldReader& reader, SpritePtr& sprite) {
    const std::string name = reader.AsText();
    sprite = Sprites::Find(name);
    if (!sprite && !name.empty()) reader.Fail("unknown sprite \"" + name + "\"");
}

} // namespace Engine
