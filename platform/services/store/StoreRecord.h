#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/io/ReservedFile.h"
#include "platform/services/store/Store.h"

namespace Engine {

/// What the stand-in store knows of the player, as a real store keeps it on its own side: the receipts that the program
/// has not confirmed, and the lasting products that the player owns. It lives apart from the program's preferences,
/// in a file that keeps its room, so that neither a full disk nor a kill loses a purchase that was charged.
///
/// Without a data folder, as in tests, it lives in memory.
class StoreRecord {
public:
    /// Reads the file, or the preferences in which earlier versions kept the record. Throws `std::runtime_error` when
    /// the file cannot be made or opened.
    StoreRecord();
    /// Where the record is kept, in the data folder; none without one.
    static std::optional<std::filesystem::path> File();

    std::vector<StorePurchase> unconfirmed() const { return Receipts(UNCONFIRMED); }
    std::vector<StorePurchase> owned() const { return Receipts(OWNED); }
    /// The lasting product's first receipt, if it is owned.
    std::optional<StorePurchase> Owned(const std::string& productId) const;

    /// Keeps the receipt until it is confirmed, and for good when `lasting`. Throws `std::runtime_error`, changing
    /// nothing, when that cannot be saved.
    void Keep(const StorePurchase& purchase, bool lasting);
    void Confirm(const std::string& receipt);

private:
    static constexpr const char* UNCONFIRMED = "unconfirmed";
    static constexpr const char* OWNED = "owned";

    std::vector<StorePurchase> Receipts(const char* kind) const;
    void Save(Json changed);

    std::unique_ptr<ReservedFile> file;
    /// Each kind leads from a receipt to its product.
    Json record = Json::object();
};

} // namespace Engine
