/*
 * Makes the clear bonus panel and the two tutorial types known to the engine's type registry.
 */
#include "game/screens/run/RunScreenTypes.h"

#include "game/screens/run/PanelClearBonus.h"
#include "game/screens/run/PanelPageTutorial.h"
#include "platform/assets/Types.h"

void RegisterRunScreenTypes() {
    using Engine::Types::Register;
    Register<PanelClearBonus>();
    Register<PanelTutorial>();
    Register<PanelTutorialStage>();
}
