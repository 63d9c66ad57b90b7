/*
 * Reads materials from JSON, either from a packaged file by path or from an object written in
 * place. Those loaded by path are kept and shared, so a change to one shows wherever that path is
 * used; those in place are new on each read.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"

namespace Engine {
namespace {

MaterialPtr ReadMaterial(const FieldReader& reader, std::string name) {
    auto material = std::make_shared<Material>(Material{std::move(name)});
    Fields::Of(*material).Read(reader);
    return material;
}

} // namespace

Color MaterialProperties::GetColor(std::string_view name) const {
    // A name that was never set gives zero alpha too, so the colour is fully transparent.
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? Vec4(0) : found->second;
}

MaterialPtr Material::Load(const std::string& path) {
    static std::map<std::string, MaterialPtr> loaded;
    // This makes an entry even when there is no file. It stays null, so a later call looks for the
    // file again.
    MaterialPtr& material = loaded[path];
    if (const std::string file = path + ".json"; !material && Assets::Find(file)) {
        const Json json = Assets::ReadJson(file);
        // The name is what follows the last slash: "ui/Glow" gives "Glow". Without a slash,
        // `rfind` answers `npos`, and adding 1 wraps it to 0, which keeps the whole path.
        material = ReadMaterial({json, file}, path.substr(path.rfind('/') + 1));
    }
    return material;
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = std::make_shared<Material>(Material{"Default"});
    return material;
}

void Material::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, name, effect, shader, color, renderQueue, properties);
}

void ReadValue(const FieldReader& reader, MaterialProperties& properties) {
    for (const std::string& name : reader.Keys()) {
        const FieldReader value = reader[name];
        if (value.IsNumber()) {
            properties.SetFloat(name, float(value.AsNumber()));
        } else if (Color color; value.IsText()) {
            ReadValue(value, color);
            properties.SetColor(name, color);
        } else {
            Vec4 vector(0);
            value.AsNumbers(&vector.x, 2, 4);
            properties.SetVector(name, vector);
        }
    }
}

void ReadValue(const FieldReader& reader, MaterialPtr& material) {
    material = reader.IsText() ? Material::Load(reader.AsText()) : ReadMaterial(reader, "");
    // Only the path form can be null here, so there is a text to name in the message.
    if (!material) reader.Fail("unknown material \"" + reader.AsText() + "\"");
}

} // namespace Engine
