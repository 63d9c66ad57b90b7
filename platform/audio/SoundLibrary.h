#pragma once

#include <map>
#include <string>

#include "platform/audio/Recipe.h"

/// The packaged recipes: "sounds/<category>/<item>.json", played on the instruments of "sounds/instruments.json".
namespace Engine::SoundLibrary {

struct Item {
    std::string category;
    Recipe recipe;
};

/// By name. Read on first use and never changed; a wrong file throws `AssetError`.
const std::map<std::string, Item>& items();
/// Null for an unknown name.
const Item* Find(const std::string& name);

} // namespace Engine::SoundLibrary
