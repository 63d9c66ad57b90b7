#pragma once

#include <string>
#include <string_view>

#include "platform/base/Json.h"

/// What a stand-in remembers between launches: one JSON object in the preferences.
namespace Engine::StoredRecord {

/// An empty object when nothing readable is stored.
Json Read(std::string_view key);
void Write(std::string_view key, const Json& record);

/// 128 bits as hexadecimal text. They come from the secure source even in a seeded run, since ids, codes and receipts
/// must be neither guessed nor issued twice.
std::string NewId();

} // namespace Engine::StoredRecord
