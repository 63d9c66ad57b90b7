/*
 * Draws catalog pictures as vector art when a sprite is asked for by name. Install registers a
 * provider for each name prefix; a provider parses the number after the prefix, draws into a
 * square of 256 and turns the result into a sprite. Colours come from the snake catalog, and
 * decoration art is read from files and laid over a drawn head. A name that does not parse
 * completely gives null.
 */
#include "game/model/catalog/CatalogPictures.h"

#include <charconv>
#include <string_view>

#include "game/model/GameData.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/catalog/SnakeDecos.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Palette.h"
#include "platform/render/images/Sprites.h"
#include "platform/render/images/SvgWriter.h"

using Engine::Color;
using Engine::SvgWriter;
using Engine::Vec2;

namespace {

/// The server offers decoration n as this product plus n, and the offer shows the picture of that number.
constexpr int DECO_PRODUCT_BASE = 40300;

// Moves the colour 30% of the way to the palette's ink.
Color Shaded(Color color) {
    return Engine::Lerp(color, Engine::Palette::Get("ink"), 0.3f);
}

/// A head that looks out of the page.
void DrawFace(SvgWriter& svg, Vec2 centre, float radius, Color color) {
    svg.Disc(centre, radius, color);
    for (float side : {-1.f, 1.f}) {
        const Vec2 eye = centre + Vec2(0.42f * side, 0.2f) * radius;
        svg.Disc(eye, 0.45f * radius, Shaded(color));
        svg.Disc(eye, 0.4f * radius, Engine::WHITE);
        svg.Disc(eye + Vec2(-0.03f * side, 0.07f) * radius, 0.21f * radius, Engine::Palette::Get("ink"));
        // Unlike the pupil, the highlight is not mirrored by `side`, so both eyes seem lit from
        // the same direction.
        svg.Disc(eye + Vec2(-0.1f, -0.01f) * radius, 0.07f * radius, Engine::WHITE);
    }
}

/// Along two tangent arcs, as a snake runs: the head at 0 and the tail at 1.
Vec2 PointOnPose(float along) {
    constexpr float RADIUS = 44, FIRST_ARC = 215, SECOND_ARC = 205;
    // Runs from -215 to 205 degrees. Both arcs give exactly (122, 124) at zero, about 0.51 along,
    // so the body has no gap where `side` flips and the curve bends the other way.
    const float turned = along * (FIRST_ARC + SECOND_ARC) - FIRST_ARC;
    const float side = turned < 0 ? 1 : -1;
    const float angle = std::abs(turned) * Engine::DEG_TO_RAD;
    return Vec2(122, 124) + Vec2(1 - std::cos(angle), 1.35f * std::sin(angle)) * RADIUS * side;
}

void DrawSnake(SvgWriter& svg, int id) {
    constexpr int SEGMENTS = 90;
    constexpr float RADIUS = 25, HEAD_RADIUS = 38;
    const SnakeColor& look = SnakeColors::instance()[id];
    // The shaded copy, 8 units off, is finished before the body starts; in a single pass its discs
    // would cover body discs already drawn.
    for (const bool lip : {true, false}) {
        const Vec2 drop(0, lip ? 8 : 0);
        // Counts down from the tail so that the larger head, segment 0, lies on top.
        for (int segment = SEGMENTS; segment >= 0; --segment) {
            const float along = float(segment) / SEGMENTS;
            svg.Disc(PointOnPose(along) + drop, segment ? RADIUS : HEAD_RADIUS,
                     lip ? Shaded(look.At(along)) : look.At(along));
        }
    }
    DrawFace(svg, PointOnPose(0), HEAD_RADIUS, look.At(0));
}

/// A medal in the colours of the prize snake.
void DrawMedal(SvgWriter& svg, int id) {
    static constexpr Vec2 FAR_RIBBON[] = {{196, 18}, {152, 18}, {112, 104}, {158, 104}};
    static constexpr Vec2 NEAR_RIBBON[] = {{60, 18}, {104, 18}, {144, 104}, {98, 104}};
    static constexpr Vec2 STAR[] = {{128, 126}, {138, 147}, {160, 150}, {144, 165}, {148, 187},
                                    {128, 176}, {108, 187}, {112, 165}, {96, 150},  {118, 147}};
    const SnakeColor& look = SnakeColors::instance()[id];
    const Color rim = look.At(0.55f), sky = Engine::Palette::Get("sky");
    svg.Line(FAR_RIBBON, 8, Shaded(sky), true);
    svg.Line(NEAR_RIBBON, 8, sky, true);
    // Painted from the largest disc inward, since each one covers the middle of the one before.
    svg.Disc({128, 168}, 76, Shaded(rim));
    svg.Disc({128, 158}, 76, rim);
    svg.Disc({128, 158}, 60, Shaded(rim));
    svg.Disc({128, 158}, 55, look.At(0.05f));
    svg.Line(STAR, 8, Shaded(rim), true);
}

/// The head of snake `snakeId`, wearing the decoration.
void DrawDeco(SvgWriter& svg, int id, int snakeId) {
    // 40305 becomes 5, while a plain 5 stays as it is.
    id = id > DECO_PRODUCT_BASE ? id - DECO_PRODUCT_BASE : id;
    const Color head = SnakeColors::instance()[snakeId].At(0);
    // Enlarges the head and its decoration together. The shift cancels the sideways drift of the
    // scaling: 128 * 1.2 - 25.6 is 128 again.
    svg.Append(R"svg(<g transform="translate(-25.6 0) scale(1.2)">)svg");
    svg.Disc({128, 136}, 64, Shaded(head));
    DrawFace(svg, {128, 128}, 64, head);
    // An id that the catalog lacks leaves the head bare.
    if (SnakeDecos::instance()[id]) {
        const std::string art = Engine::Assets::ReadText("art/decorations/" + GameData::GetDecoSprite(id) + ".svg");
        // Keeps only what lies inside the svg element, as the group is already part of another
        // drawing. The first '>' must therefore close the svg tag itself, so the art cannot begin
        // with an XML declaration or a comment.
        const size_t start = art.find('>') + 1;
        svg.Append(art.substr(start, art.rfind("</svg>") - start));
    }
    svg.Append("</g>");
}

/// Offers the sprites named `prefix` and a number. `draw` fills a square of 256 for that number plus `offset`.
void Provide(const std::string& prefix, void (*draw)(SvgWriter&, int id), int offset = 0) {
    // Captures by copy, because the provider outlives this call and its `prefix`.
    Engine::Sprites::AddProvider(prefix, [=](const std::string& name) -> Engine::SpritePtr {
        int id = 0;
        const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), id);
        // Rejects a missing number and anything after it: "snake-7" is drawn, "snake-7b" is not.
        if (error != std::errc() || *end != '\0') return nullptr;
        SvgWriter svg(Vec2(256));
        draw(svg, id + offset);
        return svg.ToSprite(name);
    });
}

/// "deco_005" is decoration 5 on the first snake, "deco_005_on_103" the same on snake 103.
Engine::SpritePtr ProvideDeco(const std::string& name) {
    constexpr std::string_view PREFIX = "deco_", ON = "_on_";
    const char* const last = name.data() + name.size();
    int id = 0, snakeId = 0;
    std::from_chars_result read = std::from_chars(name.data() + PREFIX.size(), last, id);
    // The second number is read only after a valid first one. A bare "_on_" then fails for want of
    // digits, and any other suffix is caught below because the reading stopped short of the end.
    if (read.ec == std::errc() && std::string_view(read.ptr, last).starts_with(ON))
        read = std::from_chars(read.ptr + ON.size(), last, snakeId);
    if (read.ec != std::errc() || read.ptr != last) return nullptr;
    SvgWriter svg(Vec2(256));
    DrawDeco(svg, id, snakeId);
    return svg.ToSprite(name);
}

} // namespace

void CatalogPictures::Install() {
    Provide("SnakeThumbnails/snake_", DrawSnake);
    Provide("snake-", DrawSnake);
    Provide("SnakeThumbnails/medal_", DrawMedal);
    // These names count from zero, so "prize-0" shows the medal of snake 1.
    Provide("prize-", DrawMedal, 1);
    Engine::Sprites::AddProvider("deco_", ProvideDeco);
}
