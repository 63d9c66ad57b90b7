/*
 * Lists the fields of the scene table for the field system, and finds a row by scene type with a
 * linear search.
 */
#include "framework/ui/navigation/SceneInfos.h"

#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"

namespace Tavrin {

void SceneInfo::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, name, sceneName, canGoBack, backScene, useLoading);
}

std::string SceneInfo::ToString() const {
    return Engine::Format("name={0}, sceneName={1}, canGoBack={2}, backScene={3}, useLoading={4}", name, sceneName,
                          canGoBack, backScene, useLoading);
}

void SceneInfos::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, scenes, titleSceneType);
}

const SceneInfo* SceneInfos::operator[](std::string_view type) const {
    const auto row = std::ranges::find(scenes, type, &SceneInfo::name);
    // This points into `scenes` itself, so it holds only while that vector is unchanged; the
    // navigation controller keeps such pointers across scene changes.
    return row == scenes.end() ? nullptr : &*row;
}

} // namespace Tavrin
