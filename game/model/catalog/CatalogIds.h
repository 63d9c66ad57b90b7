#pragma once

#include <algorithm>
#include <vector>

/// What the snake and decoration catalogs do alike with their entries' ids.
namespace CatalogIds {

template <class Entry>
std::vector<int> Of(const std::vector<Entry>& entries) {
    std::vector<int> ids;
    for (const Entry& entry : entries) ids.push_back(entry.id);
    return ids;
}

template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, int id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

/// The ids that are not among `owned`, each once.
inline std::vector<int> Without(const std::vector<int>& ids, const std::vector<int>& owned) {
    std::vector<int> missing;
    for (int id : ids)
        if (!std::ranges::count(owned, id) && !std::ranges::count(missing, id)) missing.push_back(id);
    return missing;
}

} // namespace CatalogIds
