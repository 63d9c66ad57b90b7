/*
 * Resolves a line into places and instantiates a food child at each, in the object's own space.
 */
#include "game/play/stage/pieces/FoodTrail.h"

#include "platform/assets/Fields.h"
#include "platform/assets/Templates.h"

void FoodTrail::Describe(Engine::Fields& fields) {
    line.Describe(fields);
    ENGINE_FIELDS(fields, count);
}

std::vector<Engine::Vec2> FoodTrail::Places() const {
    // Without a count the raw points serve, whatever the line's other settings.
    return count > 0 ? line.Spread(count) : line.points;
}

void FoodTrail::Lay() {
    if (std::exchange(laid, true)) return;
    for (Engine::Vec2 place : Places())
        Engine::Templates::Instantiate("Stage/Food", &object()).SetLocalPosition2D(place);
}
