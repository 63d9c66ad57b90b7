/*
 * Does the work of `SceneSingleton` that needs no template parameter: reporting rivals and copying
 * a template.
 */
#include "framework/runtime/singletons/SingletonMB.h"

#include "platform/assets/Templates.h"
#include "platform/base/Log.h"

namespace Tavrin::Detail {

// The tag tells which kind of singleton is concerned. This only logs, and the caller carries on
// with the first object found.
void ReportRivalSingletons(SingletonOrigin origin) {
    const std::string tag = origin == SingletonOrigin::KeptObject    ? "[SingletonMB]"
                            : origin == SingletonOrigin::SceneObject ? "[SingletonMB2]"
                                                                     : "[SingletonMBR]";
    Engine::Log::Error(tag +
                       " Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
}

Engine::SceneObject& InstantiateSingleton(const std::string& typeName) {
    Engine::SceneObject& object = Engine::Templates::Instantiate(typeName);
    // Without this the copy would go with the scene that was current when it was made.
    object.KeepAcrossScenes();
    return object;
}

} // namespace Tavrin::Detail
