#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace Engine {
class Sprite;
class Texture;
struct Mesh;
enum class PrimitiveType;
} // namespace Engine

/// Loads packaged assets by path, and makes scene objects from templates. Rotations are angles in degrees.
namespace Tavrin::TemplateUtil {

namespace Detail {

Engine::SceneObject* LoadTemplate(const std::string& res);
std::shared_ptr<const Engine::Sprite> LoadSprite(const std::string& res);
std::shared_ptr<Engine::Texture> LoadTexture(const std::string& res);
void ReportNotLoaded(const std::string& res);

template <class T>
auto Find(const std::string& res) {
    if constexpr (std::same_as<T, Engine::Sprite>) {
        return LoadSprite(res);
    } else if constexpr (std::same_as<T, Engine::Texture>) {
        return LoadTexture(res);
    } else if constexpr (std::same_as<T, Engine::SceneObject>) {
        return Engine::Ref<T>(LoadTemplate(res));
    } else {
        const Engine::SceneObject* root = LoadTemplate(res);
        return Engine::Ref<T>(root ? root->GetComponent<T>() : nullptr);
    }
}

} // namespace Detail

/// A `Sprite` or a `Texture`, or a handle on a template: as a `SceneObject`, or as a component of its root. What cannot
/// be loaded is logged and answered empty.
template <class T>
auto Load(const std::string& res) {
    decltype(Detail::Find<T>(res)) asset;
    if (!res.empty()) Engine::Log::Guard([&] { asset = Detail::Find<T>(res); });
    if (!asset) Detail::ReportNotLoaded(res);
    return asset;
}

/// The copy has that placement in the world, and the template's scale in it, whatever the parent's are.
Engine::SceneObject& Instantiate(const Engine::SceneObject& original, Engine::SceneObject* parent = nullptr,
                                 Engine::Vec3 pos = {}, Engine::Vec3 rot = {});
/// The copy is named after the last part of the path. Throws `std::logic_error` when the template does not load.
Engine::SceneObject& Instantiate(const std::string& path, Engine::SceneObject* parent = nullptr, Engine::Vec3 pos = {},
                                 Engine::Vec3 rot = {});
/// For widgets: the copy sits unturned and unscaled at the parent's origin, on the parent's layer.
Engine::SceneObject& AddChild(Engine::SceneObject& parent, const Engine::SceneObject& original);

Engine::SceneObject& CreateEmpty(const std::string& name, Engine::SceneObject* parent, Engine::Vec3 pos,
                                 Engine::Vec3 rot);

Engine::SceneObject& CreatePrimitive(Engine::PrimitiveType type, bool withCollider = false);
/// One mesh of each type is shared. `CreatePrimitiveMesh` replaces it.
std::shared_ptr<const Engine::Mesh> GetPrimitiveMesh(Engine::PrimitiveType type);
std::shared_ptr<const Engine::Mesh> CreatePrimitiveMesh(Engine::PrimitiveType type);

/// An active object by name or path; failing that a new one at the top of the scene, named after the last part.
Engine::SceneObject& GetOrCreateTransform(const std::string& name);
/// A child by name or path, active or not; failing that a new one.
Engine::SceneObject& GetOrCreateTransform(const std::string& name, Engine::SceneObject& parent);
/// Null when no active object has that name or path.
Engine::SceneObject* RenameTransform(const std::string& name, const std::string& newName);

} // namespace Tavrin::TemplateUtil
