/*
 * Builds a dormant object tree from JSON in two passes. In the first, `Fill` walks down the nodes:
 * it lays each over its base, sets its properties, adds its components and then does the same for
 * its children, while component fields are only queued. In the second, `Build` reads the queued
 * fields in the order in which the components were added. An exception in either pass destroys the
 * whole tree before it goes on to the caller.
 */
#include "platform/assets/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"
#include "platform/assets/TemplateInheritance.h"
#include "platform/assets/Types.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

constexpr int DEEPEST_NESTING = 64;

int DepthOf(const SceneObject& object) {
    return object.parent() ? DepthOf(*object.parent()) + 1 : 0;
}

Vec3 ReadVector(const FieldReader& reader, Vec3 value) {
    ReadValue(reader, value);
    return value;
}

// Sets one plain property. "name" and "children" pass silently because `Fill` handles them itself.
// A bare number as rotation turns about z: 45 becomes (0, 0, 45).
void ReadProperty(SceneObject& object, const std::string& key, const FieldReader& value) {
    if (key == "active")
        object.SetActive(value.AsBool());
    else if (key == "tag")
        object.tag = value.AsText();
    else if (key == "layer")
        object.layer = int(value.AsInteger(0, 31));
    else if (key == "position")
        object.SetLocalPosition(ReadVector(value, Vec3(0)));
    else if (key == "scale")
        object.SetLocalScale(ReadVector(value, Vec3(1)));
    else if (key == "rotation")
        object.SetLocalEulerAngles(value.IsNumber() ? Vec3(0, 0, value.AsNumber()) : ReadVector(value, Vec3(0)));
    else if (key != "name" && key != "children")
        value.Fail("unknown property");
}

} // namespace

// The component belongs to its object, so an entry is good only while the tree stands.
struct TemplateBuilder::Unread {
    Component* component;
    std::string place;
    Json fields;
};

TemplateBuilder::TemplateBuilder(std::string fileName) : file(std::move(fileName)) {}

// Defined here because destroying the vector needs `Unread` to be complete.
TemplateBuilder::~TemplateBuilder() = default;

SceneObject& TemplateBuilder::Build(Json root, const std::string& file, const std::string& defaultName) {
    SceneObject& object = World::instance().templateRoot().AddDormantChild(defaultName);
    try {
        TemplateBuilder builder(file);
        builder.Fill(object, TemplateInheritance::WithParameters(std::move(root), Json::object(), file));
        for (const Unread& entry : builder.unread)
            Fields::Of(*entry.component).Read({entry.fields, entry.place, &entry.component->object()});
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    return object;
}

void TemplateBuilder::Fill(SceneObject& object, Json node) {
    // The name comes first because error places contain the object's path. It is taken from the
    // node itself, before the merge, so a "name" inside the base file is not used; a child on base
    // "ui/button" is called "button".
    if (const FieldReader own(node, PlaceOf(object)); own.Has("name"))
        object.name = own["name"].AsText();
    else if (own.Has("base") && object.parent())
        object.name = std::filesystem::path(own["base"].AsText()).filename();

    node = TemplateInheritance::OnItsBase(std::move(node), PlaceOf(object));
    const FieldReader reader(node, PlaceOf(object));
    // Stops a template that has itself as a child's base: each level would bring in another such
    // child without end.
    if (DepthOf(object) > DEEPEST_NESTING) reader.Fail("a template contains itself");
    for (const std::string& key : reader.Keys()) {
        // Null removes something inherited: an override of "Sprite": null leaves the object
        // without that component.
        if (node[key].is_null()) continue;
        if (std::isupper(static_cast<unsigned char>(key[0])))
            AddComponent(object, key, std::move(node[key]));
        else
            ReadProperty(object, key, reader[key]);
    }

    if (!reader.Has("children") || reader["children"].IsNull()) return;
    for (const FieldReader& childNode : reader["children"].Items()) {
        SceneObject& child = object.AddDormantChild("");
        // Set before `Fill`, so that the parent's layer is only a default that the child's own
        // "layer" replaces.
        child.layer = object.layer;
        Fill(child, childNode.json());
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const std::string& key, Json fields) {
    const std::string place = PlaceOf(object) + "." + key;
    // What follows "#" only keeps JSON keys distinct, so "Sound" and "Sound#2" add two components
    // of one type.
    const ComponentFactory factory = Types::FindComponent(key.substr(0, key.find('#')));
    if (!factory) throw AssetError(place + ": unknown component type");
    Component& component = object.AddComponent(factory);
    // "enabled" belongs to every component, so it is applied here and erased before the type's own
    // fields are read. Null counts as true.
    if (const FieldReader reader(fields, place); reader.Has("enabled")) {
        component.SetEnabled(reader["enabled"].IsNull() || reader["enabled"].AsBool());
        fields.erase("enabled");
    }
    unread.push_back({&component, place, std::move(fields)});
}

std::string TemplateBuilder::PlaceOf(const SceneObject& object) const {
    return file + ": " + object.path();
}

} // namespace Engine
