#pragma once

#include <string>
#include <vector>

#include "framework/storage/prefs/SafeValues.h"

/// The snakes or the decorations of a player: those owned, those not looked at yet, and the one worn.
/// Every change is saved.
class Collection {
public:
    /// `initial` is what a new player owns.
    Collection(std::string ownedKey, std::string newKey, const std::string& selectedKey,
               const std::vector<int>& initial);

    const std::vector<int>& owned() const { return ownedIds; }
    const std::vector<int>& unseen() const { return newIds; }
    bool Owns(int id) const;
    /// Makes it owned and unseen.
    void Add(int id);
    /// Takes the server's list. If the worn one is not in it, 0 is worn.
    void Replace(std::vector<int> ids);
    void MarkSeen(int id);
    void MarkAllSeen();

    int selected() const { return selectedId.Get(); }
    /// Wears it, which also marks it seen.
    int Select(int id);

private:
    std::string ownedKey, newKey;
    std::vector<int> ownedIds, newIds;
    Tavrin::SafeInt selectedId;
};
