/*
 * Looks up packaged templates and textures by name, and turns templates into live scene objects.
 * The embedded provider answers null for what it cannot supply. The free functions reach it
 * through `Load`, which logs a miss, so their callers only have to test for null. Creating an
 * object loads the template, copies it and then attaches the copy; the sound helper builds on
 * those same steps.
 */
#include "framework/ui/assets/ResourceAssetProvider.h"

#include "platform/assets/Templates.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/render/images/Texture.h"
#include "platform/widgets/visuals/TextureImage.h"

namespace Tavrin {
namespace {

using Engine::SceneObject;

// An empty folder adds no slash: "icon" in "" stays "icon", and in "ui" it becomes "ui/icon".
std::string ResourcePath(const std::string& name, const std::string& path) {
    return path.empty() ? name : path + "/" + name;
}

void LogResourceProblem(std::string_view operation, std::string_view problem, const std::string& name,
                        const ResourceAssetProvider::Folder& path) {
    // An unset `path` is left out of the message, while one that is set but empty still appears as
    // "path=, ".
    Engine::Log::Error(Engine::Format("[QUORL::ResourceAssetProvider] {0}:: {1}{2}name={3}", operation, problem,
                                      path ? "path=" + *path + ", " : "", name));
}

} // namespace

const SceneObject* ResourceAssetProviderEmbed::LoadTemplate(const std::string& name, const std::string& path) {
    const std::string resource = ResourcePath(name, path);
    const SceneObject* original = nullptr;
    // The existence test keeps a template that is simply absent out of the guard. If `Get` throws,
    // `original` is still null.
    if (Engine::Templates::Exists(resource)) Engine::Log::Guard([&] { original = &Engine::Templates::Get(resource); });
    return original;
}

Engine::TexturePtr ResourceAssetProviderEmbed::LoadTexture(const std::string& name, const std::string& path) {
    Engine::TexturePtr texture;
    Engine::Log::Guard([&] { texture = Engine::Texture::Find(ResourcePath(name, path)); });
    return texture;
}

namespace ResourceAssetProvider {

void LogFailedLoad(const std::string& name, const Folder& path) {
    // `Load` does not look up an empty name, so the message then leaves out "not loaded".
    LogResourceProblem("Load", name.empty() ? "" : "not loaded, ", name, path);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = SceneObject::Instantiate(original);
    copy.name = original.name;
    if (parent) copy.SetParent(parent);
    return copy;
}

SceneObject* CreateSceneObject(const std::string& name) {
    return CreateSceneObject(nullptr, name);
}

SceneObject* CreateSceneObject(SceneObject* parent, const std::string& name, const Folder& path) {
    const SceneObject* original = Load<SceneObject>(name, path);
    // `Load` has already logged a miss, so null is passed on without a second message.
    return original ? &Instantiate(*original, parent) : nullptr;
}

Engine::SoundSource* CreateAudioSource(SceneObject* parent, const std::string& name, const std::string& path) {
    const SceneObject* object = CreateSceneObject(parent, name, path);
    if (!object) return nullptr;
    auto* source = object->GetComponent<Engine::SoundSource>();
    if (!source) {
        LogResourceProblem("CreateAudioSource", "the object's sound source is missing, ", name, path);
        return nullptr;
    }
    source->LoadSound();
    // Clearing `playOnEnable` keeps a later activation from starting the sound, and `Stop` ends a
    // playback that may have begun when the copy was made.
    source->playOnEnable = false;
    source->Stop();
    return source;
}

void SetTexture(Engine::TextureImage& widget, const std::string& name, const Folder& path) {
    if (Engine::TexturePtr texture = Load<Engine::Texture>(name, path)) widget.texture = std::move(texture);
}

} // namespace ResourceAssetProvider
} // namespace Tavrin
