#pragma once

#include "framework/ui/sound/SoundPlayEvent.h"
#include "game/play/GameEventType.h"

/// Plays the sounds of a run, from an authored table of events. An event without a row is silent.
class InGameSFX : public Tavrin::SoundPlayEvent<GameEventType> {};
