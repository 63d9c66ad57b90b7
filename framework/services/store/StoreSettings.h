#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/services/store/Store.h"

namespace Tavrin {

struct RequestHeader {
    void Describe(Engine::Fields& fields);

    std::string key;
    std::string value;
};

/// A product, with what each of the two phone stores calls it.
struct StoreProductInfo {
    void Describe(Engine::Fields& fields);

    std::string id;
    Engine::ProductKind type = Engine::ProductKind::Consumable;
    std::string marketId;
    std::string appStoreId;
};

/// What the game sells, and where a failed purchase is reported.
class StoreSettings : public SingletonSO<StoreSettings> {
public:
    void Describe(Engine::Fields& fields) override;

    void AddProducts(std::vector<Engine::ProductDefinition>& definitions) const;
    /// Of two headers with one key, the later counts.
    const std::map<std::string, std::string>& GetHeaders();
    bool UseSecureConnect() const { return useSecure; }
    const std::string& GetReportErrorUri() const { return reportErrorUri; }
    bool reportErrorToServer() const { return useServer && !reportErrorUri.empty(); }

    bool useServer = false;
    bool useSecure = false;
    std::string reportErrorUri;
    std::vector<RequestHeader> requestHeaders;
    std::vector<StoreProductInfo> products;

private:
    std::map<std::string, std::string> headers;
};

} // namespace Tavrin
