#pragma once

#include "platform/base/Json.h"

/// Which of the two tutorials the player has been through.
namespace TutorialFlags {

bool isStageDone();
bool isEndlessDone();

/// Takes over what a status reply says was done, perhaps on another device. It never clears a flag.
void Restore(const Engine::Json& status);

} // namespace TutorialFlags
