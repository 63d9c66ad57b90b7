/*
 * Registers the tutorial's panel, its hands and its snake as engine types, so that templates can
 * name them.
 */
#include "game/screens/tutorial/TutorialScreenTypes.h"

#include "game/screens/tutorial/PanelTutorialStageTest.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "game/screens/tutorial/TutorialSnake.h"
#include "platform/assets/Types.h"

void RegisterTutorialScreenTypes() {
    using Engine::Types::Register;
    Register<PanelTutorialStageTest>();
    Register<TutorialHand>();
    Register<TutorialSnake>();
}
