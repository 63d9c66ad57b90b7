#include "platform/services/StoredRecord.h"

#include <nlohmann/json.hpp>

#include "platform/io/Crypto.h"
#include "platform/io/Preferences.h"

namespace Engine::StoredRecord {

Json Read(std::string_view key) {
    Json record = Json::parse(Preferences::GetString(key), nullptr, false);
    return record.is_object() ? record : Json::object();
}

void Write(std::string_view key, const Json& record) {
    Preferences::SetString(key, record.dump());
}

std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(16));
}

} // namespace Engine::StoredRecord
