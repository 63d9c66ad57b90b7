/*
 * Registers the shared panels and widgets with the platform's type registry in a single call. A
 * new shared type that templates are to name needs its line in this list as well as its header.
 */
#include "game/screens/common/CommonScreenTypes.h"

#include "game/screens/common/PanelConfirm.h"
#include "game/screens/common/PanelError.h"
#include "game/screens/common/PanelGameLoading.h"
#include "game/screens/common/UIGridEx.h"
#include "game/screens/common/WidgetChangeScene.h"
#include "game/screens/common/WidgetFormattedNumber.h"
#include "game/screens/common/WidgetOpenPanel.h"
#include "game/screens/common/WidgetRemainTimer.h"
#include "game/screens/common/WidgetTheme.h"
#include "game/screens/common/WidgetWornSnake.h"
#include "platform/assets/Types.h"

void RegisterCommonScreenTypes() {
    using Engine::Types::Register;
    Register<PanelBase>();
    // Only the two concrete dialogs are listed: PanelConfirm has a protected constructor that
    // needs an argument, so it cannot be created by itself.
    Register<PanelConfirmExitGame>();
    Register<PanelConfirmRestart>();
    Register<PanelError>();
    Register<PanelGameLoading>();
    Register<UIGridEx>();
    Register<UIGridItemBase>();
    Register<WidgetChangeScene>();
    Register<WidgetFormattedNumber>();
    Register<WidgetOpenCoinShop>();
    Register<WidgetOpenLifeShop>();
    Register<WidgetOpenPanel>();
    Register<WidgetRemainTimer>();
    Register<WidgetTheme>();
    Register<WidgetWornSnake>();
}
