/*
 * Holds one JSON object with a map from receipt to product id for each kind, and writes the whole
 * of it at each change. Keep and Confirm alter a copy and pass it to Save, which replaces the
 * object in memory only once the file has taken the new text, so a failed write leaves both
 * callers' starting state in force.
 */
#include "platform/services/store/StoreRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Paths.h"
#include "platform/io/Preferences.h"

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "store.record";
/// Room for a hundred receipts or so. A store that has this many unconfirmed takes no more purchases.
constexpr size_t ROOM = 4096;

/// Where the record was kept before it had a file of its own.
constexpr std::pair<const char*, const char*> FORMER_KEYS[] = {{"unconfirmed", "_LOCAL_STORE_UNCONFIRMED"},
                                                               {"owned", "_LOCAL_STORE_OWNED"}};

Json Former() {
    Json record = Json::object();
    for (const auto& [kind, key] : FORMER_KEYS) {
        // With exceptions turned off, text that does not parse gives a discarded value, which is
        // no object, so the kind starts out empty.
        const Json kept = Json::parse(Preferences::GetString(key), nullptr, false);
        record[kind] = kept.is_object() ? kept : Json::object();
    }
    return record;
}

} // namespace

std::optional<std::filesystem::path> StoreRecord::File() {
    return Paths::hasData() ? std::optional(Paths::data() / FILE_NAME) : std::nullopt;
}

StoreRecord::StoreRecord() {
    if (!Paths::hasData()) return;
    file = std::make_unique<ReservedFile>(*File(), ROOM);
    const Json kept = Json::parse(file->contents(), nullptr, false);
    if (kept.is_object()) {
        record = kept;
        return;
    }
    if (Json former = Former(); !former[UNCONFIRMED].empty() || !former[OWNED].empty()) {
        // The file must hold the receipts before the old keys go. If Save throws, the preferences
        // still have them.
        Save(std::move(former));
        for (const auto& [kind, key] : FORMER_KEYS) Preferences::DeleteKey(key);
    }
}

std::vector<StorePurchase> StoreRecord::Receipts(const char* kind) const {
    std::vector<StorePurchase> purchases;
    if (!record.contains(kind) || !record[kind].is_object()) return purchases;
    for (const auto& [receipt, productId] : record[kind].items())
        if (productId.is_string()) purchases.push_back({productId.get<std::string>(), receipt});
    return purchases;
}

std::optional<StorePurchase> StoreRecord::Owned(const std::string& productId) const {
    const auto owning = owned();
    const auto found = std::ranges::find(owning, productId, &StorePurchase::productId);
    return found != owning.end() ? std::optional(*found) : std::nullopt;
}

// Keeping receipt r1 for a lasting product "hat" puts r1 under both kinds; Confirm then removes it
// from the unconfirmed and leaves it owned. Passing false for `lasting` does not take an owned
// receipt away.
void StoreRecord::Keep(const StorePurchase& purchase, bool lasting) {
    Json changed = record;
    changed[UNCONFIRMED][purchase.receipt] = purchase.productId;
    if (lasting) changed[OWNED][purchase.receipt] = purchase.productId;
    Save(std::move(changed));
}

void StoreRecord::Confirm(const std::string& receipt) {
    // An unknown or already confirmed receipt costs no write.
    if (!record.contains(UNCONFIRMED) || !record[UNCONFIRMED].contains(receipt)) return;
    Json changed = record;
    changed[UNCONFIRMED].erase(receipt);
    Save(std::move(changed));
}

void StoreRecord::Save(Json changed) {
    if (file) file->Save(changed.dump());
    record = std::move(changed);
}

} // namespace Engine
