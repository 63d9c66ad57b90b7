#pragma once

#include <string>

/// The framework's secrets, each read from the setting of its name. One that is not printable ASCII of the right length
/// throws `std::runtime_error`, which names the setting and never its value.
namespace Tavrin::KeySettings {

/// 32 characters: the key of `ConvertUtil::EncryptData`.
std::string TAVRIN_AES_KEY();
/// 16 characters: the initialisation vector of texts that carry none.
std::string TAVRIN_AES_IV();
/// 27 characters that go into every integrity record. Changing them makes every stored value read as its default.
std::string TAVRIN_PREFS_KEY();

/// Reads them all, so that a wrong one stops the program at its start and not in the middle of play.
void Check();

} // namespace Tavrin::KeySettings
