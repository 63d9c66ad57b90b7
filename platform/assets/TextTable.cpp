/*
 * Holds one table of texts, filled by the first call that needs it and dropped by `Unload`.
 * `table` reads it from the load function if one is set, or else from the packaged files, and the
 * lookups, the language list and `Check` all go through it. Keys are stored without their "@", so
 * each lookup strips it too. The chosen language lives outside the table and survives a reload.
 */
#include "platform/assets/TextTable.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/assets/Assets.h"
#include "platform/base/text/Text.h"

namespace Engine::TextTable {
namespace {

// `file` is the first one to define the key. A later file with the same key adds its languages
// here and overwrites those already present.
struct TextEntry {
    std::string file;
    std::map<std::string, std::string> byLanguage;
};

struct LoadedTexts {
    std::vector<std::string> languages;
    std::map<std::string, TextEntry, std::less<>> entries;
    std::vector<std::string> problems;
};

LoadFunction loadFunction;
std::optional<LoadedTexts> loadedTexts;
std::string chosenLanguage;

// The bool serves as the offset: 1 drops the "@", 0 keeps the whole key.
std::string_view BareKey(std::string_view key) {
    return key.substr(key.starts_with('@'));
}

void ReadTexts(LoadedTexts& texts, const std::string& file, const std::string& content) {
    // The parser is the only one to see a key that a file repeats.
    const auto noteKey = [&](int depth, Json::parse_event_t event, const Json& key) {
        // Depth 1 holds the text keys; the language codes lie one level deeper. Answering true
        // keeps the value in the parsed result.
        if (depth != 1 || event != Json::parse_event_t::key) return true;
        const auto [entry, isNew] = texts.entries.emplace(BareKey(key.get<std::string>()), TextEntry{file});
        if (!isNew) texts.problems.push_back(file + ": @" + entry->first + " is also in " + entry->second.file);
        return true;
    };
    try {
        const Json json = Json::parse(content, noteKey, true, true);
        // `get_ref` throws a JSON exception if a value is not an object, so a table of the wrong
        // shape ends in the same `AssetError` as bad syntax.
        for (const auto& [key, translations] : json.get_ref<const Json::object_t&>())
            for (const auto& [language, text] : translations.get_ref<const Json::object_t&>()) {
                if (std::ranges::count(texts.languages, language) == 0) texts.languages.push_back(language);
                texts.entries[std::string(BareKey(key))].byLanguage[language] = text.get<std::string>();
            }
    } catch (const Json::exception& error) {
        throw AssetError(file + ": " + error.what());
    }
}

const LoadedTexts& table() {
    if (loadedTexts) return *loadedTexts;
    // Filled as a local and stored only when complete, so a failed read leaves nothing loaded and
    // the next use tries again.
    LoadedTexts texts;
    if (loadFunction)
        ReadTexts(texts, "language pack", loadFunction("texts"));
    else
        for (const std::string& subject : Assets::List("texts", ".json")) {
            const std::string file = "texts/" + subject + ".json";
            ReadTexts(texts, file, Assets::ReadText(file));
        }
    return loadedTexts.emplace(std::move(texts));
}

/// The first digit of each "{0}"-style place.
std::set<char> PlaceholdersOf(const std::string& text) {
    // A set, so order and repeats do not count: "{1} of {0}" matches "{0}: {1}, {0}".
    std::set<char> digits;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9') digits.insert(text[i + 1]);
    return digits;
}

// "@YES| / |@NO" needs both YES and NO in the table, while the middle piece passes as plain text.
bool NamesOnlyKnownKeys(const std::string& text) {
    return std::ranges::all_of(Text::Split(text, "|"),
                               [](const std::string& piece) { return !piece.starts_with('@') || Has(piece); });
}

} // namespace

// After the current language, the others are tried in table order, so a text missing from the
// first language can still come from the second. A key without any translation ends like an
// unknown one.
std::string Get(std::string_view key) {
    if (const auto entry = table().entries.find(BareKey(key)); entry != table().entries.end()) {
        const auto& byLanguage = entry->second.byLanguage;
        if (const auto text = byLanguage.find(language()); text != byLanguage.end()) return text->second;
        for (const std::string& fallback : languages())
            if (byLanguage.contains(fallback)) return byLanguage.at(fallback);
    }
    Log::Warning("No text has the key " + std::string(key));
    return std::string(key);
}

bool Has(std::string_view key) {
    return table().entries.contains(BareKey(key));
}

// The reference points into the table, so it must not be used after `Unload`.
const std::vector<std::string>& languages() {
    return table().languages;
}

std::string language() {
    return chosenLanguage.empty() && !languages().empty() ? languages().front() : chosenLanguage;
}

void SetLanguage(const std::string& newLanguage) {
    // Before loading, this counts as a change without comparing, because `language` could read the
    // whole table just to answer.
    const bool differs = !isLoaded() || newLanguage != language();
    chosenLanguage = newLanguage;
    if (differs) onLanguageChanged().Invoke();
}

CallbackList<>& onLanguageChanged() {
    // Never destroyed, so it can still be used while other static objects are being torn down.
    static CallbackList<>& list = *new CallbackList<>;
    return list;
}

void SetLoadFunction(LoadFunction load) {
    loadFunction = std::move(load);
}

bool isLoaded() {
    return loadedTexts.has_value();
}

// Listeners are not told, and the chosen language and load function stay.
void Unload() {
    loadedTexts.reset();
}

std::vector<std::string> Check() {
    // A copy, so that repeated checks do not pile up in the table's own list.
    std::vector<std::string> problems = table().problems;
    for (const auto& [key, entry] : table().entries)
        for (const std::string& language : languages()) {
            const std::string place = entry.file + ": @" + key;
            // The yardstick for placeholders is the entry's alphabetically first language, such as
            // "en" before "es". An entry with no languages always takes the "lacks" branch, so
            // `begin` is never read on an empty map.
            const auto text = entry.byLanguage.find(language);
            if (text == entry.byLanguage.end())
                problems.push_back(place + " lacks \"" + language + "\"");
            else if (PlaceholdersOf(text->second) != PlaceholdersOf(entry.byLanguage.begin()->second))
                problems.push_back(place + " has other placeholders in \"" + language + "\"");
        }
    return problems;
}

void InstallNameChecks() {
    Assets::SetNameCheck("text", NamesOnlyKnownKeys);
    Assets::SetNameCheck("text key", Has);
}

} // namespace Engine::TextTable
