#pragma once

#include <string>

#include "platform/base/Log.h"

/// The one-time start-up, and the flags that the whole game shares.
namespace G {

/// While set, a resume notice that follows no pause is ignored.
inline bool isFirstLoaded = true;
inline bool isInited = false;
/// A run is on screen, so going to the background opens the pause dialog.
inline bool usePausePanel = false;
inline bool isPaused = false;
/// A full-screen ad or the store's overlay is open.
inline bool isOpenedAds = false;

/// Starts the services and the player model. Every call after the first returns at once.
void InitEngineSetting();

/// Reports a known input error to the crash reporter and to analytics, once. Safe on any thread.
void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::LogLevel type);

} // namespace G
