/*
 * Keeps the counters in one map and converts them to and from a single text. `Load` and `Flush`
 * must agree on its form: counters 12 at 3 and -7 at 1 are written as "|12:3|-7:1".
 */
#include "framework/services/achievements/AchieveStore.h"

#include <nlohmann/ordered_map.hpp>

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/storage/prefs/SafeValues.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin::Achievement::AchieveStore {
namespace {

/// In the order in which they were first set, which is the order of the saved text.
nlohmann::ordered_map<int, SafeInt> store;

} // namespace

void Load() {
    Clear();
    const auto parse = [](const std::string& text) {
        return Engine::TryParse<int>(text, Engine::Culture::Invariant());
    };
    for (const std::string& entry : Engine::Text::Split(EncryptedPlayerPrefs::GetString(ACHIEVE_STORE, ""), "|")) {
        const auto halves = Engine::Text::Split(entry, ":");
        // Both halves must parse before anything is set, so a damaged entry leaves no trace. If a
        // key occurs twice, the later value wins.
        if (halves.size() == 2 && parse(halves[0]) && parse(halves[1])) Set(*parse(halves[0]), *parse(halves[1]));
    }
}

void Flush() {
    std::string text;
    for (auto& [hash, counter] : store) text += Engine::FormatInvariant("|{0}:{1}", hash, counter.Get());
    EncryptedPlayerPrefs::SetString(ACHIEVE_STORE, text);
}

void Clear() {
    store.clear();
}

bool Has(int hash) {
    return store.count(hash) > 0;
}

int Get(int hash) {
    // Asks `Has` first because `store[hash]` would create an entry, and a mere read would then add
    // to the saved text.
    return Has(hash) ? store.at(hash).Get() : 0;
}

int Set(int hash, int progress) {
    return store[hash].Reset(progress);
}

int Incr(int hash, int amount) {
    return store[hash].Incr(amount);
}

} // namespace Tavrin::Achievement::AchieveStore
