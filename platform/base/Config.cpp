/*
 * Holds one JSON object for the whole process, read from the packaged file on first use, or empty
 * without one. Overlay and Set change it; the typed readers go through Get and fall back to empty
 * or false when the value has another type.
 */
#include "platform/base/Config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Paths.h"

namespace Engine::Config {
namespace {

Json ReadObject(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream, so a good stream alone does not prove there
    // is a file.
    if (!stream || !std::filesystem::is_regular_file(file)) throw std::runtime_error("Cannot open " + file.string());
    // The parser's own message would quote the text around the fault, which may be a key.
    Json object = Json::parse(stream, nullptr, false, true);
    // With exceptions off, malformed text parses to a discarded value, which fails this test too.
    if (!object.is_object()) throw std::runtime_error(file.string() + " is not a valid JSON object");
    return object;
}

Json& values() {
    static Json instance = [] {
        const std::filesystem::path packaged = Paths::assets() / "config.json";
        return std::filesystem::exists(packaged) ? ReadObject(packaged) : Json::object();
    }();
    return instance;
}

} // namespace

void Overlay(const std::filesystem::path& file) {
    const Json overlay = ReadObject(file);
    // Every key is checked before anything is merged, so a rejected file changes nothing. Integers
    // and fractions share the type name "number" and may replace each other.
    for (const auto& [key, value] : overlay.items()) {
        const Json& known = Get(key);
        if (!known.is_null() && std::string_view(known.type_name()) != value.type_name())
            throw std::runtime_error(file.string() + ": " + key + " must be of type " + known.type_name());
    }
    // Replaces whole top-level values: a nested object is not merged with the old one.
    values().update(overlay);
}

void Set(const std::string& key, Json value) {
    values()[key] = std::move(value);
}

// Adding a key may move the stored entries, so do not hold the reference across Set or Overlay.
const Json& Get(std::string_view key) {
    static const Json NOTHING;
    const auto found = values().find(std::string(key));
    return found == values().end() ? NOTHING : *found;
}

std::string Text(std::string_view key) {
    const Json& value = Get(key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::vector<std::string> Texts(std::string_view key) {
    std::vector<std::string> texts;
    // Null iterates zero times, and a lone string iterates once as itself, giving a list of one.
    for (const Json& value : Get(key))
        if (value.is_string()) texts.push_back(value.get<std::string>());
    return texts;
}

bool Flag(std::string_view key) {
    return Get(key) == true;
}

} // namespace Engine::Config
