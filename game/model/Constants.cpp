/*
 * Builds the option maps for the analytics and ad services from configuration text.
 */
#include "game/model/Constants.h"

#include "platform/base/Config.h"

std::map<std::string, std::string> Constants::ANALYTIC_OPTIONS() {
    return {{"API_KEY", Engine::Config::Text("ANALYTICS_API_KEY")}};
}

std::map<std::string, std::string> Constants::AD_OPTIONS() {
    std::map<std::string, std::string> options;
    // The map keeps the short key while the configuration uses a prefix: "BANNER" is read from
    // "AD_BANNER".
    for (const std::string key : {"APP_ID", "BANNER", "INTERSTITIAL", "VIDEO", "TEST_VIDEO"})
        options[key] = Engine::Config::Text("AD_" + key);
    return options;
}
