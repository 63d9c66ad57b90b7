/*
 * Swaps the shared material on an object's renderers for a clone of its own, and back. A record
 * ties the object to its origin, its clone and the renderers found at registration. The colour
 * setters get the clone through `Show`, which registers it if needed, and then edit it, so those
 * renderers change together. `RevertMaterial` puts the origin back and drops the record.
 */
#include "framework/ui/visual/textures/MaterialCacheManager.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

namespace Tavrin {

MaterialPtr MaterialCacheManager::CloneWithShader(const MaterialPtr& material, const std::string& shaderName) {
    // Copied by value, so that later colour changes stay off the shared original. A null material
    // is replaced by a copy of the default one.
    auto clone = std::make_shared<Material>(material ? *material : *Material::Default());
    clone->name += "_Clone";
    clone->shader = shaderName;
    const bool grey = shaderName == SHADER_GRAY_ALPHA || shaderName == SHADER_GRAY_SCALE_VERT;
    clone->effect = grey ? Effect::Grey : shaderName == SHADER_WHITE ? Effect::White : Effect::Tint;
    return clone;
}

bool MaterialCacheManager::RegisterMaterial(SceneObject& target, const std::string& shaderName) {
    if (const Record* record = Find(target); record && record->clone->shader == shaderName) return false;
    // A clone with another shader is taken off first; otherwise the origin read below would be
    // that old clone.
    RevertMaterial(target);
    const std::vector<Renderer*> renderers = target.GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return false;

    // Erasing and adding both move the records, so a pointer from `Find` must not be kept across
    // this call.
    std::erase_if(records, [](const Record& record) { return !record.target; });
    const MaterialPtr& origin = renderers[0]->sharedMaterial;
    records.push_back({target, origin, CloneWithShader(origin, shaderName), {renderers.begin(), renderers.end()}});
    return true;
}

void MaterialCacheManager::SetMaterial(SceneObject& target, const MaterialPtr& material) {
    const Record* record = Find(target);
    if (!record) throw std::logic_error(target.path() + " has no registered material");
    // The first renderer stands for all of them: if it shows the material already, the others are
    // not touched.
    if (record->renderers[0] && record->renderers[0]->sharedMaterial == material) return;
    for (const Ref<Renderer>& renderer : record->renderers)
        if (renderer) renderer->sharedMaterial = material;
}

void MaterialCacheManager::RevertMaterial(const Ref<SceneObject>& target) {
    const Record* record = target ? Find(*target) : nullptr;
    if (!record) return;
    // Comes before the erase, because `SetMaterial` looks the record up and throws without it.
    SetMaterial(*target, record->origin);
    records.erase(records.begin() + (record - records.data()));
}

void MaterialCacheManager::SetGray(SceneObject& target) {
    Show(target, SHADER_GRAY_SCALE_VERT);
}

void MaterialCacheManager::SetBrightness(SceneObject& target, float rate) {
    if (Material* clone = Show(target, SHADER_UNLIT_ALPHA)) MaterialExtension::SetBrightness(*clone, rate);
}

void MaterialCacheManager::SetWhite(SceneObject& target, float alpha) {
    if (Material* clone = Show(target, SHADER_WHITE)) MaterialExtension::SetAlpha(*clone, alpha);
}

void MaterialCacheManager::SetTint(SceneObject& target, Color color) {
    if (Material* clone = Show(target, SHADER_TINT)) MaterialExtension::SetColor(*clone, color);
}

void MaterialCacheManager::SetAlpha(SceneObject& target, float alpha) {
    // An existing clone keeps its shader, so a whitened object fades as white.
    if (!Find(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA)) return;
    const Record& record = *Find(target);
    if (alpha < 1) MaterialExtension::SetAlpha(*record.clone, alpha);
    SetMaterial(target, alpha < 1 ? record.clone : record.origin);
}

MaterialCacheManager::Record* MaterialCacheManager::Find(const SceneObject& target) {
    const auto found =
        std::ranges::find_if(records, [&](const Record& record) { return record.target.get() == &target; });
    return found == records.end() ? nullptr : &*found;
}

Material* MaterialCacheManager::Show(SceneObject& target, const char* shaderName) {
    // `RegisterMaterial` answers false both for a clone that exists already and for a missing
    // renderer. The second case is ruled out here, so that its answer can be ignored and `Find`
    // has a record to return.
    if (!target.GetComponentInChildren<Renderer>()) return nullptr;
    RegisterMaterial(target, shaderName);
    const MaterialPtr& clone = Find(target)->clone;
    SetMaterial(target, clone);
    return clone.get();
}

} // namespace Tavrin
