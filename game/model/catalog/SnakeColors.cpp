/*
 * Turns a snake's id into its look, a position along the body into a colour, and the player's
 * holdings into the list of snakes still for sale.
 */
#include "game/model/catalog/SnakeColors.h"

#include "game/model/GameData.h"
#include "game/model/catalog/CatalogIds.h"
#include "platform/assets/Fields.h"

const SnakeColor SnakeColor::DEFAULT;

void BodyGradient::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, colors, repeat, banded);
}

Engine::Color BodyGradient::Evaluate(float position) const {
    if (colors.empty()) return Engine::WHITE;
    const int count = int(colors.size());
    // A repeated blend returns to its first colour, so that the runs join.
    const int spans = banded || repeat > 1 ? count * std::max(repeat, 1) : count - 1;
    // With two colours and `repeat` 1 there is one span, so 0.5 mixes them equally. With `repeat`
    // 2 there are four, and 0.5 is the start of the third, the first colour again.
    const float at = Engine::Clamp01(position) * float(spans);
    // Position 1 gives `at == spans`, one past the last span. The clamp holds it there, so a blend
    // ends on its final colour and a banded body on its last stripe.
    const int span = std::clamp(int(at), 0, std::max(spans - 1, 0));
    return Engine::Lerp(colors[span % count], colors[(span + 1) % count], banded ? 0 : at - float(span));
}

void SnakeColor::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id, eyesColor, useGradient, bodyColor, bodyColorGradient);
}

void SnakeColors::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

std::vector<int> SnakeColors::ids() const {
    return CatalogIds::Of(items);
}

const SnakeColor& SnakeColors::operator[](int id) const {
    const SnakeColor* entry = CatalogIds::Find(items, id);
    return entry ? *entry : SnakeColor::DEFAULT;
}

std::vector<int> SnakeColors::GetBuyableSnakeIds() const {
    std::vector<int> missing = CatalogIds::Without(ids(), GameData::instance().GetSnakes());
    // 100 itself is dropped too, so 101 is the lowest id that can be offered.
    std::erase_if(missing, [](int id) { return id <= 100; });
    return missing;
}
