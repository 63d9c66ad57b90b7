#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class SceneObject;
class SoundSource;
class Texture;
class TextureImage;
} // namespace Engine

namespace Tavrin {

/// A source of templates and textures, each named within a folder. Null stands for one that it does not have.
class IResourceAssetProviderImpl {
public:
    virtual ~IResourceAssetProviderImpl() = default;

    virtual const Engine::SceneObject* LoadTemplate(const std::string& name, const std::string& path) = 0;
    virtual std::shared_ptr<Engine::Texture> LoadTexture(const std::string& name, const std::string& path) = 0;

    template <class T>
    requires std::same_as<T, Engine::SceneObject> || std::same_as<T, Engine::Texture>
    auto Load(const std::string& name, const std::string& path = "") {
        if constexpr (std::same_as<T, Engine::Texture>)
            return LoadTexture(name, path);
        else
            return LoadTemplate(name, path);
    }
};

/// The packaged templates and art. A malformed file is logged and counts as missing.
class ResourceAssetProviderEmbed : public IResourceAssetProviderImpl {
public:
    const Engine::SceneObject* LoadTemplate(const std::string& name, const std::string& path) override;
    std::shared_ptr<Engine::Texture> LoadTexture(const std::string& name, const std::string& path) override;
};

/// Loads and copies resources by name. A failure is logged and answered with null, never thrown.
namespace ResourceAssetProvider {

/// Where resources come from. Another may be assigned.
inline std::unique_ptr<IResourceAssetProviderImpl> impl = std::make_unique<ResourceAssetProviderEmbed>();

using Folder = std::optional<std::string>;

void LogFailedLoad(const std::string& name, const Folder& path);

/// `T` is `Engine::SceneObject`, for a template, or `Engine::Texture`.
template <class T>
auto Load(const std::string& name, const Folder& path = {}) {
    auto asset = name.empty() ? nullptr : impl->Load<T>(name, path.value_or(""));
    if (!asset) LogFailedLoad(name, path);
    return asset;
}

/// The copy has the template's name, and keeps its placement in the world when it is given a parent.
Engine::SceneObject& Instantiate(const Engine::SceneObject& original, Engine::SceneObject* parent = nullptr);
Engine::SceneObject* CreateSceneObject(const std::string& name);
Engine::SceneObject* CreateSceneObject(Engine::SceneObject* parent, const std::string& name, const Folder& path = {});

/// The source on a new copy of the template: loaded, silent, and waiting to be played.
Engine::SoundSource* CreateAudioSource(Engine::SceneObject* parent, const std::string& name, const std::string& path);

/// Leaves the widget alone when there is no such texture.
void SetTexture(Engine::TextureImage& widget, const std::string& name, const Folder& path = {});

} // namespace ResourceAssetProvider
} // namespace Tavrin
