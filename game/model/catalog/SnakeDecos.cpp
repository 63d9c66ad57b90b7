/*
 * Looks up decorations by id and lists those still locked, by taking the player's decorations from
 * the catalog's ids.
 */
#include "game/model/catalog/SnakeDecos.h"

#include "game/model/GameData.h"
#include "game/model/catalog/CatalogIds.h"
#include "platform/assets/Fields.h"

void SnakeDeco::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id, angle);
}

void SnakeDecos::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

std::vector<int> SnakeDecos::ids() const {
    return CatalogIds::Of(items);
}

// Gives a copy, or nothing for an unknown id. There is no default as there is for snakes, so
// callers must handle the empty case.
std::optional<SnakeDeco> SnakeDecos::operator[](int id) const {
    const SnakeDeco* entry = CatalogIds::Find(items, id);
    return entry ? std::optional(*entry) : std::nullopt;
}

std::vector<int> SnakeDecos::GetLockedDecoIds() const {
    return CatalogIds::Without(ids(), GameData::instance().GetDecos());
}
