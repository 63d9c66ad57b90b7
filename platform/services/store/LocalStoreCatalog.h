#pragma once

#include <map>
#include <string>

#include "platform/assets/SettingsAsset.h"

namespace Engine {

/// The shelf of the local store: what a real store would have been told about each product.
class LocalStoreCatalog : public SettingsAsset {
public:
    struct Listing {
        void Describe(Fields& fields);

        /// A text key.
        std::string title;
        std::string icon;
        std::string price;
    };

    void Describe(Fields& fields) override;

    std::string currencyCode;
    /// By product id. Whatever is missing here is not for sale.
    std::map<std::string, Listing> listings;
};

} // namespace Engine
