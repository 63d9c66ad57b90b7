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
    /// Wears it as the player's choice. Whether it is unseen does not change.
    int Select(int id);
    /// Whether the one worn is a choice that this device keeps, rather than the first owned for want of one.
    bool isChosen() const { return chosen; }
    /// Wears the one that the account wore elsewhere or before, when this device keeps no choice and it is owned.
    void Adopt(int id);

private:
    void Wear(int id);

    std::string ownedKey, newKey, chosenKey;
    std::vector<int> ownedIds, newIds;
    Tavrin::SafeInt selectedId;
    bool chosen;
};
