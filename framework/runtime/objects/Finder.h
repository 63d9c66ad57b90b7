#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace Tavrin::Finder {

/// The active objects with that tag; given a `parent`, only its direct children.
inline std::vector<Engine::SceneObject*> GetTransformWithTag(std::string_view tag,
                                                             const Engine::SceneObject* parent = nullptr) {
    std::vector<Engine::SceneObject*> found = Engine::Scene::FindWithTag(tag);
    if (parent) std::erase_if(found, [parent](const auto* object) { return object->parent() != parent; });
    return found;
}

} // namespace Tavrin::Finder
