/*
 * Names the settings' serialized fields and converts the configured products and headers into the
 * forms that the store and the error report take.
 */
#include "framework/services/store/StoreSettings.h"

#include "platform/assets/Fields.h"

namespace Tavrin {

void RequestHeader::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, key, value);
}

void StoreProductInfo::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id, type, marketId, appStoreId);
}

void StoreSettings::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, useServer, useSecure, reportErrorUri, requestHeaders, products);
}

void StoreSettings::AddProducts(std::vector<Engine::ProductDefinition>& definitions) const {
    for (const StoreProductInfo& product : products)
        definitions.push_back(
            {product.id, product.type, {{"Market", product.marketId}, {"AppStore", product.appStoreId}}});
}

const std::map<std::string, std::string>& StoreSettings::GetHeaders() {
    // Built on first use and then kept, so a change to requestHeaders after the map has been
    // filled has no effect.
    if (headers.empty())
        for (const RequestHeader& header : requestHeaders) headers[header.key] = header.value;
    return headers;
}

} // namespace Tavrin
