/*
 * Builds a server's settings from the configuration, with the packaged limits file as the base for
 * the limits. The path of the copy, the callbacks and the seed keep their defaults.
 */
#include "backend/ServerSettings.h"

#include <stdexcept>

#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"

namespace Backend {

ServerLimits ServerLimits::Load(const Json& changes) {
    const std::filesystem::path file = Engine::Paths::assets() / "server-limits.json";
    try {
        const std::optional<std::string> text = Engine::Files::Read(file);
        if (!text) throw std::runtime_error("the file cannot be read");
        ServerLimits limits = Json::parse(*text).get<ServerLimits>();
        // Only the keys in `changes` are replaced: {"idleSeconds": 30} leaves the other nine
        // limits as packaged.
        if (!changes.is_null()) changes.get_to(limits);
        // Checked after the merge, so a zero from either source is refused.
        ForEachField(limits, [](const std::string& name, int value) {
            if (value <= 0) throw std::invalid_argument(name + " must be above 0");
        });
        return limits;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + " or SERVER_LIMITS: " + error.what());
    }
}

ServerSettings ServerSettings::FromConfig(std::filesystem::path database, bool embedded) {
    namespace Config = Engine::Config;
    // An explicit setting wins over `embedded`, and anything but a JSON true, such as 1 or "true"
    // in quotes, counts as false.
    const Json& testReceipts = Config::Get("ACCEPT_TEST_RECEIPTS");
    return {.database = std::move(database),
            .cipherKey = Config::Text("ENC_SALT"),
            .rules = Rules::Load(Config::Get("SERVER_RULES")),
            .acceptTestReceipts = testReceipts.is_null() ? embedded : testReceipts == true,
            .limits = ServerLimits::Load(Config::Get("SERVER_LIMITS"))};
}

} // namespace Backend
