/*
 * Builds each template and scene file on first request and keeps the tree under its file name, so
 * later requests share one object. Copies for the scene are made from that shared tree. `CheckAll`
 * sends every listed file through the same loaders and collects the messages of what they throw,
 * so the trees that load well stay loaded afterwards.
 */
#include "platform/assets/Templates.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/Types.h"

namespace Engine::Templates {
namespace {

SceneObject& LoadOnce(const std::string& folder, const std::string& path) {
    static std::map<std::string, Ref<SceneObject>> loaded;
    const std::string file = folder + "/" + path + ".json";
    // The empty entry marks the file as being built. If reading it asks for the same file again,
    // the entry is found still empty and the load fails instead of recursing forever.
    const auto [entry, isNew] = loaded.try_emplace(file);
    if (entry->second) return *entry->second;
    if (!isNew) throw AssetError(file + ": refers to itself");
    try {
        // "ui/button" gives the name "button". Without a slash, `rfind` answers npos, and adding 1
        // wraps to 0, which keeps the whole path.
        entry->second = TemplateBuilder::Build(Assets::ReadJson(file), file, path.substr(path.rfind('/') + 1));
    } catch (...) {
        // Without this, a second request would report a self-reference instead of the real error.
        loaded.erase(entry);
        throw;
    }
    return *entry->second;
}

void CheckSettings(const std::string& path) {
    const auto factory = Types::FindSettings(path.substr(path.rfind('/') + 1));
    if (!factory) throw AssetError("settings/" + path + ".json: no settings type has that name");
    // The object is a throwaway: only an exception from loading matters here.
    factory()->LoadSettings(path);
}

} // namespace

bool Exists(const std::string& path) {
    return Assets::Find("templates/" + path + ".json").has_value();
}

SceneObject& Get(const std::string& path) {
    return LoadOnce("templates", path);
}

SceneObject& GetScene(const std::string& name) {
    return LoadOnce("scenes", name);
}

SceneObject& Instantiate(const std::string& path, SceneObject* parent) {
    return SceneObject::Instantiate(Get(path), parent);
}

SceneObject& Parse(const std::string& text, const std::string& name) {
    return TemplateBuilder::Build(Json::parse(text, nullptr, true, true), name, name);
}

std::vector<std::string> CheckAll() {
    std::vector<std::string> problems;
    const auto checkFolder = [&](const std::string& folder, auto check) {
        for (const std::string& path : Assets::List(folder, ".json")) try {
                check(path);
            } catch (const std::exception& error) {
                problems.emplace_back(error.what());
            }
    };
    checkFolder("templates", Get);
    checkFolder("scenes", GetScene);
    checkFolder("settings", CheckSettings);
    return problems;
}

} // namespace Engine::Templates
