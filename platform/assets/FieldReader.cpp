/*
 * Gives checked access to one JSON value and finds the scene objects that references name.
 * Stepping into a list or an object makes a new reader with a longer place, such as
 * "menu.items[2].name", which `Fail` puts before the problem. Readers refer to the JSON without
 * copying it, so it must outlive them.
 */
#include "platform/assets/FieldReader.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/scene/SceneObject.h"

namespace Engine {
namespace {

/// The objects at `path` from `scope` or from any object below it, nearest first.
std::vector<SceneObject*> ObjectsAtPath(SceneObject& scope, std::string_view path) {
    // The queue grows while it is walked, which makes the search breadth first and puts nearer
    // matches ahead. It is walked by index because `push_back` may move its elements.
    std::vector<SceneObject*> queue{&scope}, found;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* match = queue[i]->FindChild(path)) found.push_back(match);
        for (int k = 0; k < queue[i]->childCount(); ++k) queue.push_back(&queue[i]->child(k));
    }
    return found;
}

Object* PickFirst(const std::vector<SceneObject*>& candidates, FieldReader::Pick pick) {
    // A nearer object that lacks the wanted component is passed over and does not hide a farther
    // one that has it.
    for (SceneObject* candidate : candidates)
        if (Object* target = pick(*candidate)) return target;
    return nullptr;
}

} // namespace

void FieldReader::Fail(const std::string& problem) const {
    throw AssetError(where + ": " + problem);
}

bool FieldReader::IsNull() const {
    return value.is_null();
}

bool FieldReader::IsText() const {
    return value.is_string();
}

bool FieldReader::IsNumber() const {
    return value.is_number();
}

bool FieldReader::IsList() const {
    return value.is_array();
}

bool FieldReader::Has(const std::string& key) const {
    // This is false for a value that is no object at all, so `AsReference` can ask it of a plain
    // text.
    return value.contains(key);
}

bool FieldReader::AsBool() const {
    if (!value.is_boolean()) Fail("expected true or false");
    return value.get<bool>();
}

double FieldReader::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return value.get<double>();
}

int64_t FieldReader::AsInteger(int64_t least, int64_t most) const {
    // A number written with a point is not an integer to the JSON library, so 3.0 is refused just
    // as 3.5 is. Both bounds below are inclusive.
    if (!value.is_number_integer()) Fail("expected a whole number");
    const auto number = value.get<int64_t>();
    if (number < least || number > most) Fail("expected " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

std::string FieldReader::AsText() const {
    if (!IsText()) Fail("expected a text");
    return value.get<std::string>();
}

void FieldReader::AsNumbers(float* numbers, size_t least, size_t most) const {
    // The size is checked before anything is written, because `numbers` carries no length of its
    // own. A list shorter than `most` leaves the remaining elements as they were.
    if (!IsList() || value.size() < least || value.size() > most)
        Fail("expected a list of " + std::to_string(most) + " numbers");
    for (const FieldReader& item : Items()) *numbers++ = float(item.AsNumber());
}

Object* FieldReader::AsReference(Pick pick) const {
    if (IsNull()) return nullptr;
    if (!Has("template")) return Resolve(AsText(), pick);
    const std::string path = (*this)["template"].AsText();
    if (!Templates::Exists(path)) Fail("no template \"" + path + "\"");
    Object* target = pick(Templates::Get(path));
    if (!target) Fail("template \"" + path + "\" lacks the component that this field needs");
    return target;
}

Object* FieldReader::Resolve(const std::string& path, Pick pick) const {
    // Each round searches below one scope before trying the scope itself, then moves up to its
    // parent. Without a context the loop does not run, and the reference fails.
    for (SceneObject* scope = context; scope; scope = scope->parent()) {
        const bool relative = path == "." || path == "..";
        std::vector<SceneObject*> candidates = ObjectsAtPath(*scope, path);
        // For "." this admits only the starting object. For ".." it admits the ancestors, from the
        // parent upwards, until one has what `pick` wants. Any other path has to equal the scope's
        // name.
        if (relative ? (path == ".") == (scope == context) : scope->name == path) candidates.push_back(scope);
        if (Object* target = PickFirst(candidates, pick)) return target;
    }
    Fail("no object \"" + path + "\" with the component that this field needs");
}

Object* FieldReader::FindNamesake(std::string_view name, Pick pick) const {
    // Settings have no object to search below, so a reference left out of them stays unbound.
    // Unlike `Resolve`, this search does not climb to ancestors.
    if (!context) return nullptr;
    const std::vector<SceneObject*> namesakes = ObjectsAtPath(*context, name);
    Object* target = PickFirst(namesakes, pick);
    if (!target && !namesakes.empty()) Fail(namesakes[0]->path() + " lacks the component that its field needs");
    return target;
}

std::vector<FieldReader> FieldReader::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<FieldReader> items;
    // The size before the insertion is the index of the new item, so the first one is marked
    // "[0]".
    for (const Json& item : value) items.emplace_back(item, where + "[" + std::to_string(items.size()) + "]", context);
    return items;
}

std::vector<std::string> FieldReader::Keys() const {
    if (!value.is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& entry : value.items()) keys.push_back(entry.key());
    return keys;
}

FieldReader FieldReader::operator[](const std::string& key) const {
    // The check has to come first, since the JSON library does not define reading a missing key
    // from a constant object.
    if (!Has(key)) Fail("\"" + key + "\" is missing");
    return {value[key], where + "." + key, context};
}

} // namespace Engine
