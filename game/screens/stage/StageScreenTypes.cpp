/*
 * Registers the component types of the stage screens, one call for each, which has to happen
 * before a template that uses one of them is loaded.
 */
#include "game/screens/stage/StageScreenTypes.h"

#include "game/screens/stage/Announcements.h"
#include "game/screens/stage/PanelContinue.h"
#include "game/screens/stage/PanelGameStage.h"
#include "game/screens/stage/PanelResultStage.h"
#include "game/screens/stage/PanelStages.h"
#include "game/screens/stage/StageEffects.h"
#include "game/screens/stage/StageItem.h"
#include "game/screens/stage/StageList.h"
#include "game/screens/stage/WidgetDecoProgress.h"
#include "game/screens/stage/WidgetKeyTime.h"
#include "game/screens/stage/WidgetSnakeOffer.h"
#include "platform/assets/Types.h"

// A new component that these templates use needs a line here besides its own class.
// PanelEndlessUnlock and PanelClearAllStage have no include named after them and come in through
// one of the others.
void RegisterStageScreenTypes() {
    using Engine::Types::Register;
    Register<PanelStages>();
    Register<StageList>();
    Register<StageItem>();
    Register<StageItemCol>();
    Register<PanelGameStage>();
    Register<StageEffects>();
    Register<PanelContinue>();
    Register<PanelResultStage>();
    Register<PanelEndlessUnlock>();
    Register<PanelClearAllStage>();
    Register<WidgetDecoProgress>();
    Register<WidgetKeyTime>();
    Register<WidgetSnakeOffer>();
}
