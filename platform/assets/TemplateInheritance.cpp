/*
 * Resolves "base" and "params" on plain JSON, before any object is made from it. `Flatten` follows
 * the chain of bases to its end, filling in the parameters of each file on the way, and overlays
 * the nodes as it returns, so the node that started the chain has the last word. Only the node's
 * own base is followed; those of its children wait until the builder reaches them.
 */
#include "platform/assets/TemplateInheritance.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Templates.h"

namespace Engine::TemplateInheritance {
namespace {

constexpr int LONGEST_BASE_CHAIN = 32;

// Kept for the whole run; map references stay valid as more files are added. The right side of the
// assignment runs first, so a failed read leaves no empty entry behind.
const Json& BaseFile(const std::string& path) {
    static std::map<std::string, Json> files;
    const auto known = files.find(path);
    return known != files.end() ? known->second : files[path] = Assets::ReadJson("templates/" + path + ".json");
}

// Only a whole string is replaced, and by a value of whatever type: with size = [2, 3], "$size"
// becomes that array. Names without a parameter stay as they are.
void Substitute(Json& value, const Json& parameters) {
    if (value.is_structured()) {
        for (Json& inner : value) Substitute(inner, parameters);
    } else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$')) {
        if (const auto parameter = parameters.find(text->substr(1)); parameter != parameters.end()) value = *parameter;
    }
}

void Overlay(Json& under, const Json& over);

/// A child named like an inherited one changes it; any other is added.
void OverlayChildren(Json& inherited, const Json& own) {
    // Only children inherited at the start can be matched, so two own children with the same name
    // are both added. The end is worked out anew each round because `push_back` may move the
    // array.
    const size_t inheritedCount = inherited.size();
    for (const Json& child : own) {
        const auto end = inherited.begin() + inheritedCount;
        const auto namesake = std::find_if(inherited.begin(), end, [&](const Json& candidate) {
            return child.contains("name") && candidate.contains("name") && candidate["name"] == child["name"];
        });
        if (namesake == end)
            inherited.push_back(child);
        else
            Overlay(*namesake, child);
    }
}

// Objects merge key by key; anything else, null and other arrays included, is replaced whole. A
// key missing below starts as null and so takes the new value.
void Overlay(Json& under, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        Json& target = under[key];
        if (key == "children" && target.is_array() && value.is_array())
            OverlayChildren(target, value);
        else if (target.is_object() && value.is_object())
            Overlay(target, value);
        else
            target = value;
    }
}

Json Flatten(Json node, const std::string& place, int chainLength) {
    const FieldReader reader(node, place);
    // A "with" that has no "base" stays in the node, and the builder then rejects it as an unknown
    // property.
    if (!reader.Has("base")) return node;
    const std::string path = reader["base"].AsText();
    if (chainLength > LONGEST_BASE_CHAIN) reader.Fail("\"" + path + "\" is built on itself");
    if (!Templates::Exists(path)) reader["base"].Fail("no template \"" + path + "\"");

    const Json given = node.value("with", Json::object());
    // Parameters are filled in before the base's own base is read, so a base file can hand them
    // on: "with": {"size": "$size"} arrives below with the real value.
    Json merged = Flatten(WithParameters(BaseFile(path), given, place), place, chainLength + 1);
    node.erase("base");
    node.erase("with");
    Overlay(merged, node);
    return merged;
}

} // namespace

Json WithParameters(Json root, const Json& given, const std::string& place) {
    if (!root.is_object()) throw AssetError(place + ": a template is a JSON object");
    Json parameters = root.value("params", Json::object());
    root.erase("params");
    const FieldReader reader(given, place + ".with");
    for (const std::string& name : reader.Keys()) {
        // Only names declared under "params" can be given, which catches misspelt ones.
        if (!parameters.contains(name)) reader.Fail("unknown parameter \"" + name + "\"");
        parameters[name] = given[name];
    }
    if (!parameters.empty()) Substitute(root, parameters);
    return root;
}

Json OnItsBase(Json node, const std::string& place) {
    return Flatten(std::move(node), place, 0);
}

} // namespace Engine::TemplateInheritance
