#pragma once

#include "platform/scene/SceneObject.h"

namespace Tavrin::SceneObjectUtil {

/// True of an object that exists and is active in the hierarchy.
inline bool GetActive(const Engine::SceneObject* go) {
    return go && go->alive() && go->activeInHierarchy();
}

/// True of a component that exists, is enabled and stands on an active object.
inline bool GetActive(const Engine::Component* mb) {
    return mb && mb->alive() && mb->enabled() && mb->object().activeInHierarchy();
}

template <class T>
bool GetActive(const Engine::Ref<T>& handle) {
    return GetActive(handle.get());
}

} // namespace Tavrin::SceneObjectUtil
