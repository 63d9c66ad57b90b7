#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/assets/Fields.h"
#include "platform/base/Config.h"

namespace Tavrin {

/// The host names of the time servers. None are packaged, so no time server is asked until some are configured.
class NTPServers : public SingletonSO<NTPServers> {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, globalServers, chinaServers); }

    std::vector<std::string> globalServers = Engine::Config::Texts("NTP_GLOBAL_SERVERS");
    /// Asked in their place on a device whose country is China.
    std::vector<std::string> chinaServers = Engine::Config::Texts("NTP_CHINA_SERVERS");
};

} // namespace Tavrin
