/*
 * Loads the authored tag list on first use, and asks it before an object search, so that only
 * listed tags reach the scene.
 */
#include "framework/ui/visual/scene/TagData.h"

#include <algorithm>

#include "framework/core/collections/ArrayExtension.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Scene.h"

namespace Tavrin {

TagData& TagData::instance() {
    // Runs on the first call only; later calls share the loaded list.
    static TagData data = [] {
        TagData loaded;
        loaded.LoadSettings("TagData");
        return loaded;
    }();
    return data;
}

bool TagData::IsValidTag(std::string_view tag) {
    // Without an authored list both ends are null, so nothing is found and the answer is false.
    return std::find(instance().begin(), instance().end(), tag) != instance().end();
}

bool TagData::IsDefaultEngineTag(std::string_view tag) {
    const auto builtIn = {Constants::UNTAGGED,   Constants::RESPAWN, Constants::FINISH,        Constants::EDITORONLY,
                          Constants::MAINCAMERA, Constants::PLAYER,  Constants::GAMECONTROLLER};
    // Comparing with a `string_view` compares the text, not the pointers.
    return std::find(builtIn.begin(), builtIn.end(), tag) != builtIn.end();
}

void TagData::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, tags);
}

std::vector<Engine::SceneObject*> TagExtension::FindSceneObjectsWithTags(const std::vector<std::string>& tags) {
    std::vector<Engine::SceneObject*> found;
    for (const std::string& tag : tags)
        if (TagData::IsValidTag(tag)) found = ArrayExtension::Concat(found, Engine::Scene::FindWithTag(tag));
    return found;
}

} // namespace Tavrin
