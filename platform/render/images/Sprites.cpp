/*
 * Keeps one catalog of sprites by name for the whole program, and loads each sprite when it is
 * first asked for. The catalog fills itself from the assets on first use. A lookup follows at most
 * one alias, then tries the sprites already held, the files and the providers, in that order. What
 * it finds stays in the catalog, so later lookups give the same object.
 */
#include "platform/render/images/Sprites.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/assets/Assets.h"

namespace Engine::Sprites {
namespace {

constexpr const char* ALIAS_FILE = "art/aliases.json";

struct Catalog {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> aliases;
    std::unordered_map<std::string, SpritePtr> loaded;
    // Kept apart from `loaded`, so that `Names` does not list what providers made.
    std::set<std::string> added;
    std::vector<std::pair<std::string, Provider>> providers;
};

Catalog ReadCatalog() {
    Catalog read;
    for (const std::string& path : Assets::List("art", ".svg")) {
        // "ui/Button" is filed as "Button" with the path "art/ui/Button.svg". Without a slash,
        // npos + 1 wraps to 0 and the whole path is the name.
        const auto [entry, isNew] = read.files.emplace(path.substr(path.rfind('/') + 1), "art/" + path + ".svg");
        if (!isNew) throw AssetError("art/" + path + ".svg: " + entry->second + " has the same name");
    }
    if (Assets::Find(ALIAS_FILE)) read.aliases = Assets::ReadJson(ALIAS_FILE);
    return read;
}

Catalog& catalog() {
    static Catalog instance = ReadCatalog();
    return instance;
}

SpritePtr FindUnaliased(const std::string& name) {
    Catalog& all = catalog();
    if (const auto known = all.loaded.find(name); known != all.loaded.end()) return known->second;

    SpritePtr sprite;
    if (const auto file = all.files.find(name); file != all.files.end())
        sprite = Sprite::FromSvg(name, Assets::ReadText(file->second));
    // Walks a copy, so a provider may itself call `AddProvider`. The first one to answer a sprite
    // wins.
    for (const auto& [prefix, provider] : std::vector(all.providers))
        if (!sprite && name.starts_with(prefix)) sprite = provider(name);
    // Misses are not kept, so a sprite or provider added later can still supply the name.
    if (sprite) all.loaded[name] = sprite;
    return sprite;
}

} // namespace

SpritePtr Find(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto alias = catalog().aliases.find(name);
    return FindUnaliased(alias == catalog().aliases.end() ? name : alias->second);
}

SpritePtr Get(const std::string& name) {
    SpritePtr sprite = Find(name);
    if (!sprite) throw AssetError("unknown sprite \"" + name + "\"");
    return sprite;
}

// This loads the sprite, so it throws for a file that is wrong.
bool Exists(const std::string& name) {
    return Find(name) != nullptr;
}

std::vector<std::string> Names(std::string_view prefix) {
    std::set<std::string> names = catalog().added;
    for (const auto* table : {&catalog().files, &catalog().aliases})
        for (const auto& entry : *table) names.insert(entry.first);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return {names.begin(), names.end()};
}

void Add(SpritePtr sprite) {
    // `Find` resolves aliases first, so an alias left under this name would hide the new sprite.
    catalog().aliases.erase(sprite->name);
    catalog().added.insert(sprite->name);
    catalog().loaded[sprite->name] = sprite;
}

void AddProvider(std::string prefix, Provider provider) {
    catalog().providers.emplace_back(std::move(prefix), std::move(provider));
}

} // namespace Engine::Sprites
