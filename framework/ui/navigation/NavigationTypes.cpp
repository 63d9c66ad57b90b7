/*
 * Registers the components and settings tables of navigation by type, so that templates can use
 * them.
 */
#include "framework/ui/navigation/NavigationTypes.h"

#include "framework/ui/navigation/LoadingController.h"
#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/ToastMessageAnim.h"
#include "framework/ui/navigation/TranstionController.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterNavigationTypes() {
    using Engine::Types::Register;
    Register<BackButtonController>();
    Register<LoadingController>();
    // The base is registered as well because it works by itself: its Init sets the state and calls
    // back at once, without any animation.
    Register<LoadingControllerBase>();
    Register<PanelBackdropTemplates>();
    Register<PanelTemplates>();
    Register<SceneInfos>();
    Register<ToastMessage>();
    Register<ToastMessageAnim>();
    Register<TranstionController>();
    Register<TranstionControllerBase>();
    Register<UINavigationController>();
    Register<UIPanelController>();
}

} // namespace Tavrin
