#include "backend/ServerSettings.h"

#include "platform/base/Config.h"

namespace Backend {

ServerSettings ServerSettings::FromConfig(std::filesystem::path database, bool embedded) {
    namespace Config = Engine::Config;
    const Json& testReceipts = Config::Get("ACCEPT_TEST_RECEIPTS");
    return {.database = std::move(database),
            .cipherKey = Config::Text("ENC_SALT"),
            .rules = Rules::Load(Config::Get("SERVER_RULES")),
            .acceptTestReceipts = testReceipts.is_null() ? embedded : testReceipts == true};
}

} // namespace Backend
