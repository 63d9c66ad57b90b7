/*
 * Makes scene objects from templates, finds or creates objects by name, and hands out shared
 * primitive meshes. Copies are placed and named while still dormant, before their components wake.
 * `PlaceCopy` works in world space and takes the parent last, while `AddChild` works relative to
 * the parent from the start. The `Detail` functions do the lookups behind the header's `Load`, and
 * answer null for an asset that does not exist.
 */
#include "framework/ui/providers/TemplateUtil.h"

#include <map>

#include "platform/assets/Templates.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Volume.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/images/Sprites.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Scene.h"

namespace Tavrin::TemplateUtil {

using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vec3;

namespace {

// Filled by `CreatePrimitiveMesh` on first need and never emptied, so a mesh stays loaded once it
// has been asked for.
std::map<PrimitiveType, std::shared_ptr<const Engine::Mesh>> primitiveMeshes;

std::string LastPartOf(const std::string& path) {
    // "ui/Toast" gives "Toast". Without a slash `rfind` answers `npos`, and adding 1 wraps it to
    // 0, so the whole string comes back.
    return path.substr(path.rfind('/') + 1);
}

// While the copy has no parent, its local placement is its placement in the world. Setting the
// parent only afterwards keeps that placement, wherever the parent stands.
SceneObject& PlaceCopy(const SceneObject& original, const std::string& name, SceneObject* parent, Vec3 pos, Vec3 rot) {
    SceneObject& copy = SceneObject::Instantiate(original, nullptr, [&](SceneObject& dormant) {
        dormant.name = name;
        dormant.SetLocalPosition(pos);
        dormant.SetLocalEulerAngles(rot);
    });
    copy.SetParent(parent);
    return copy;
}

// The boxes match the shapes: a plane is 10 by 10 and flat, a quad 1 by 1 and flat, a capsule or
// cylinder 2 high, and the rest a unit cube.
void AddVolumeOf(PrimitiveType type, SceneObject& object) {
    if (type == PrimitiveType::Sphere) return void(object.AddComponent<Engine::SphereVolume>());
    const bool tall = type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
    object.AddComponent<Engine::BoxVolume>().size = type == PrimitiveType::Plane  ? Vec3(10, 10, 0)
                                                    : type == PrimitiveType::Quad ? Vec3(1, 1, 0)
                                                                                  : Vec3(1, tall ? 2 : 1, 1);
}

} // namespace

SceneObject* Detail::LoadTemplate(const std::string& res) {
    return Engine::Templates::Exists(res) ? &Engine::Templates::Get(res) : nullptr;
}

std::shared_ptr<const Engine::Sprite> Detail::LoadSprite(const std::string& res) {
    return Engine::Sprites::Find(res);
}

std::shared_ptr<Engine::Texture> Detail::LoadTexture(const std::string& res) {
    return Engine::Texture::Find(res);
}

void Detail::ReportNotLoaded(const std::string& res) {
    // An empty path gets its own wording, since no load was attempted for it.
    Engine::Log::Error("[TAVRIN::TemplateUtil] " +
                       Engine::Format(res.empty() ? "{0}:: res={1}" : "{0}:: not loaded, res={1}", "Load", res));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vec3 pos, Vec3 rot) {
    return PlaceCopy(original, original.name, parent, pos, rot);
}

SceneObject& Instantiate(const std::string& path, SceneObject* parent, Vec3 pos, Vec3 rot) {
    return PlaceCopy(*Load<SceneObject>(path), LastPartOf(path), parent, pos, rot);
}

// The layer is set on inactive descendants too, and before the copy wakes, so no component starts
// out on the template's layer.
SceneObject& AddChild(SceneObject& parent, const SceneObject& original) {
    return SceneObject::Instantiate(original, &parent, [&](SceneObject& dormant) {
        for (SceneObject* object : dormant.Descendants(true)) object->layer = parent.layer;
        dormant.SetLocalPosition({});
        dormant.SetLocalEulerAngles({});
        dormant.SetLocalScale(Vec3(1));
    });
}

SceneObject& CreateEmpty(const std::string& name, SceneObject* parent, Vec3 pos, Vec3 rot) {
    SceneObject& object = SceneObject::Create(name.empty() ? "Object" : name);
    // The parent is set before the placement, so `pos` and `rot` hold in the world and not
    // relative to the parent.
    object.SetParent(parent);
    object.SetPosition(pos);
    object.SetEulerAngles(rot);
    return object;
}

SceneObject& CreatePrimitive(PrimitiveType type, bool withCollider) {
    SceneObject& object = SceneObject::Create(Engine::EnumName(type));
    object.AddComponent<Engine::MeshRenderer>().mesh = GetPrimitiveMesh(type);
    if (withCollider) AddVolumeOf(type, object);
    return object;
}

std::shared_ptr<const Engine::Mesh> GetPrimitiveMesh(PrimitiveType type) {
    const auto cached = primitiveMeshes.find(type);
    return cached == primitiveMeshes.end() ? CreatePrimitiveMesh(type) : cached->second;
}

std::shared_ptr<const Engine::Mesh> CreatePrimitiveMesh(PrimitiveType type) {
    // Overwrites the cached entry. Renderers that hold the earlier mesh keep it alive through
    // their own pointer.
    return primitiveMeshes[type] = Engine::Mesh::Primitive(type);
}

SceneObject& GetOrCreateTransform(const std::string& name) {
    SceneObject* found = Engine::Scene::Find(name);
    return found ? *found : SceneObject::Create(LastPartOf(name));
}

SceneObject& GetOrCreateTransform(const std::string& name, SceneObject& parent) {
    if (SceneObject* found = parent.FindChild(name)) return *found;
    // An earlier call may have made a child whose very name holds a "/".
    for (SceneObject* child : parent.children())
        if (child->activeInHierarchy() && child->name == name) return *child;
    // The child keeps the whole name, such as "a/b", where the scene-wide overload would shorten
    // it to "b". The loop above relies on this to find it again.
    SceneObject& made = SceneObject::Create(name);
    made.SetParent(&parent);
    return made;
}

SceneObject* RenameTransform(const std::string& name, const std::string& newName) {
    SceneObject* found = Engine::Scene::Find(name);
    if (found) found->name = newName;
    return found;
}

} // namespace Tavrin::TemplateUtil
