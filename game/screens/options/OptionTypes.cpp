/*
 * Registers the two dialogs that derive from `PanelSettings`, so that templates can name them.
 */
#include "game/screens/options/OptionTypes.h"

#include "game/screens/options/PanelOption.h"
#include "game/screens/options/PanelPause.h"
#include "platform/assets/Types.h"

void RegisterOptionTypes() {
    using Engine::Types::Register;
    Register<PanelOption>();
    Register<PanelPause>();
}
