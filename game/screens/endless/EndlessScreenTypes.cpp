/*
 * Registers the endless mode's panels with the engine's types; a new panel of this mode needs its
 * own line here.
 */
#include "game/screens/endless/EndlessScreenTypes.h"

#include "game/screens/endless/PanelEndlessReady.h"
#include "game/screens/endless/PanelGame.h"
#include "game/screens/endless/PanelResult.h"
#include "platform/assets/Types.h"

void RegisterEndlessScreenTypes() {
    using Engine::Types::Register;
    Register<PanelEndlessReady>();
    Register<PanelGame>();
    Register<PanelResult>();
}
