/*
 * Finds the current play panel by casting the navigation's static panel; a missing controller or
 * another kind of panel gives null.
 */
#include "game/screens/common/IPanelGame.h"

#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/UINavigationController.h"

IPanelGame* IPanelGame::current() {
    const auto navigation = Tavrin::UINavigationController::instance();
    return navigation ? dynamic_cast<IPanelGame*>(navigation->GetPanel(Tavrin::PanelTemplates::STATIC).get()) : nullptr;
}
