#pragma once

#include "framework/storage/prefs/EncryptedPlayerPrefs.h"

/// How far the player has come on the way from the launch to the title menu.
namespace LaunchFlags {

/// A switch in the protected preferences.
struct Flag {
    const char* key;

    bool IsSet() const { return Tavrin::EncryptedPlayerPrefs::GetInt(key) != 0; }
    void Set(bool value) const { Tavrin::EncryptedPlayerPrefs::SetInt(key, value); }
};

/// The menu has been built in this launch, so the player is signed in and the next visit only fetches the status.
inline constexpr Flag MENU_BUILT{"__FIRST_LAUNCH"};
/// The warning to guests has been shown in this launch.
inline constexpr Flag GUEST_WARNED{"__PASS_GEUST_CHECK"};
/// The player has chosen a kind of account, in whichever launch.
inline constexpr Flag LOGIN_PASSED{"__PASS_LOGIN"};

} // namespace LaunchFlags
