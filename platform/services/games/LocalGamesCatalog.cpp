/*
 * Describes the catalog's fields by name; the two titles are added separately so that they can be
 * marked as text keys.
 */
#include "platform/services/games/LocalGamesCatalog.h"

#include "platform/assets/Fields.h"

namespace Engine {

void LocalGamesCatalog::Goal::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, id, score);
}

void LocalGamesCatalog::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, boardId, achievements);
    fields.Add("boardTitle", boardTitle).Names("text key");
    fields.Add("achievementTitle", achievementTitle).Names("text key");
}

} // namespace Engine
