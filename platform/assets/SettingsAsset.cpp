/*
 * Looks for the file before reading it, since having none is an ordinary answer here, then hands
 * the JSON to the object's `Fields`.
 */
#include "platform/assets/SettingsAsset.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"

namespace Engine {

bool SettingsAsset::LoadSettings(const std::string& path) {
    const std::string file = "settings/" + path + ".json";
    if (!Assets::Find(file)) return false;
    const Json json = Assets::ReadJson(file);
    Fields::Of(*this).Read({json, file + ": " + path});
    return true;
}

} // namespace Engine
