/*
 * Mirrors each change of the lists and of the choice into the encrypted preferences. The worn id
 * and the mark that it was chosen are stored apart, and that difference decides whether `Adopt`
 * may still change it. `Select` sets the mark, while `Wear` alone does not.
 */
#include "game/model/player/Collection.h"

#include <algorithm>
#include <utility>

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/storage/prefs/PreferenceArrays.h"

namespace Prefs = Tavrin::EncryptedPlayerPrefs;

namespace {

void AddOnceAndSave(std::vector<int>& ids, int id, const std::string& key) {
    if (std::ranges::count(ids, id)) return;
    ids.push_back(id);
    Prefs::SetIntArray(key, ids);
}

int FirstOf(const std::vector<int>& ids, int otherwise) {
    return ids.empty() ? otherwise : ids.front();
}

} // namespace

// The members are initialised in the order of their declaration, and this relies on it: the keys
// come before the lists read with them, and the owned list before the worn id that defaults to its
// first entry.
Collection::Collection(std::string ownedKey_, std::string newKey_, const std::string& selectedKey,
                       const std::vector<int>& initial)
    : ownedKey(std::move(ownedKey_)),
      newKey(std::move(newKey_)),
      chosenKey(selectedKey + "_CHOSEN"),
      ownedIds(Prefs::GetIntArray(ownedKey, initial)),
      newIds(Prefs::GetIntArray(newKey, {})),
      selectedId(FirstOf(ownedIds, FirstOf(initial, 0)), selectedKey, Tavrin::SafeData::SyncMode::Normal),
      // A mark of its own, since reading the choice writes its default where it is missing.
      chosen(Prefs::GetInt(chosenKey, 0) == 1) {}

bool Collection::Owns(int id) const {
    return std::ranges::count(ownedIds, id) > 0;
}

// The two lists are checked separately, so an id that is owned and already seen becomes unseen
// again.
void Collection::Add(int id) {
    AddOnceAndSave(ownedIds, id, ownedKey);
    AddOnceAndSave(newIds, id, newKey);
}

void Collection::Replace(std::vector<int> ids) {
    ownedIds = std::move(ids);
    Prefs::SetIntArray(ownedKey, ownedIds);
    // This goes through `Wear`, so falling back to 0 does not count as a choice by the player.
    if (!Owns(selected())) Wear(0);
}

void Collection::MarkSeen(int id) {
    // Nothing is written when the id was not in the list.
    if (std::erase(newIds, id)) Prefs::SetIntArray(newKey, newIds);
}

void Collection::MarkAllSeen() {
    newIds.clear();
    Prefs::SetIntArray(newKey, newIds);
}

int Collection::Select(int id) {
    Wear(id);
    // The mark is written just once, on the first choice.
    if (!std::exchange(chosen, true)) Prefs::SetInt(chosenKey, 1);
    return id;
}

void Collection::Adopt(int id) {
    // Adopting goes through `Select`, so the first success sets the mark and later calls do
    // nothing.
    if (!chosen && Owns(id)) Select(id);
}

void Collection::Wear(int id) {
    selectedId.Reset(id);
}
