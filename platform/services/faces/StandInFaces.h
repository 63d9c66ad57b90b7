#pragma once

#include "platform/base/Delegate.h"

namespace Engine {

class LocalAdNetwork;
class LocalGamesService;
class LocalStore;

/// Puts the stand-ins on screen, with the templates under "StandIns".
namespace StandInFaces {

void Attach(LocalAdNetwork& ads);
void Attach(LocalStore& store);
/// `bestScore` is entered on the board of `LocalGamesCatalog` whenever a view opens, so that the views have something
/// to show even in a game that reports nothing.
void Attach(LocalGamesService& games, Delegate<int()> bestScore);

/// Tells the player that a link leads nowhere.
void ShowLinkUnavailable();

} // namespace StandInFaces
} // namespace Engine
