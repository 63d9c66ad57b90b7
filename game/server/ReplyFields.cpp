/*
 * Looks fields up in a JSON reply so that absence becomes a default while a wrong kind throws.
 * `Text` asks `Get` whether there is a value at all before converting it, and `Flag` rests on
 * `Int`.
 */
#include "game/server/ReplyFields.h"

#include <stdexcept>

#include "framework/storage/convert/JsonObjectExtensions.h"
#include "platform/base/text/NumberText.h"

namespace ReplyFields {

using Engine::Json;

const Json& Get(const Json& object, const std::string& key) {
    // One shared null outlives every call, so the reference returned for a missing key stays
    // valid; for a found key it lasts only as long as `object` does.
    static const Json NOTHING;
    // Null passes because `find` on it yields `end()`, which lets lookups be chained through a
    // missing parent.
    if (!object.is_object() && !object.is_null()) throw std::invalid_argument("No object holds \"" + key + '"');
    const auto found = object.find(key);
    return found == object.end() ? NOTHING : *found;
}

int Int(const Json& object, const std::string& key) {
    return object.is_null() ? 0 : Tavrin::JsonObjectExtensions::GetInt(object, key);
}

bool Flag(const Json& object, const std::string& key) {
    return Int(object, key) == 1;
}

std::string Text(const Json& object, const std::string& key) {
    return Get(object, key).is_null() ? "" : Tavrin::JsonObjectExtensions::GetString(object, key);
}

int ToInt(const Json& value) {
    if (!value.is_string() && !value.is_number()) throw std::invalid_argument("A number was expected");
    return Engine::Parse<int>(value.is_string() ? value.get<std::string>() : value.dump(),
                              Engine::Culture::Invariant());
}

} // namespace ReplyFields
