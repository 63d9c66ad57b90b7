/*
 * Describes the background catalog's fields for loading and looks up entries by position.
 */
#include "game/model/catalog/BackgroundStyles.h"

#include "platform/assets/Fields.h"

void BackgroundStyle::Describe(Engine::Fields& fields) {
    fields.Add("sprite", sprite).Names("sprite");
    ENGINE_FIELDS(fields, colors);
}

void BackgroundStyles::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

std::optional<BackgroundStyle> BackgroundStyles::operator[](int position) const {
    // Checked before indexing, so -1 or the list's own size gives an empty result.
    if (position < 0 || position >= int(items.size())) return std::nullopt;
    return items[position];
}
