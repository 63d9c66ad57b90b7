/*
 * Loads the instruments and then the recipes that use them, all on the first call that needs an
 * item. Afterwards lookups go to the same map, whose items keep their addresses.
 */
#include "platform/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"

namespace Engine::SoundLibrary {
namespace {

std::map<std::string, Item> ReadItems() {
    const std::string instrumentFile = "sounds/instruments.json";
    Recipe::Instruments instruments;
    FieldType<Recipe::Instruments>::Read({Assets::ReadJson(instrumentFile), instrumentFile}, instruments);

    std::map<std::string, Item> found;
    for (const std::string& path : Assets::List("sounds", ".json")) {
        const size_t slash = path.find('/');
        // A file directly in the folder, such as the instruments, belongs to no category and is
        // not an item.
        if (slash == path.npos) continue;
        const std::string file = "sounds/" + path + ".json";
        // The path "music/theme" would give the category "music" and the name "theme".
        Item item{path.substr(0, slash), Recipe({Assets::ReadJson(file), file}, instruments)};
        if (!found.emplace(path.substr(slash + 1), std::move(item)).second)
            throw AssetError(file + ": another category has an item of that name");
    }
    return found;
}

} // namespace

const std::map<std::string, Item>& items() {
    // The map is never destroyed, so pointers to its items, which playbacks and the synthesis
    // worker hold, stay valid until the process ends. If reading throws, the next call tries
    // again.
    static const auto& library = *new std::map(ReadItems());
    return library;
}

const Item* Find(const std::string& name) {
    const auto found = items().find(name);
    return found == items().end() ? nullptr : &found->second;
}

} // namespace Engine::SoundLibrary
