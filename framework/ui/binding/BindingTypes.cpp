/*
 * Registers the bound widgets and the list of binding keys with the engine's type table, which has
 * to happen before templates that use them are loaded.
 */
#include "framework/ui/binding/BindingTypes.h"

#include "framework/ui/binding/BindSwitches.h"
#include "framework/ui/binding/BindUILabel.h"
#include "framework/ui/binding/BindUIProgressBar.h"
#include "framework/ui/binding/BindUISprite.h"
#include "framework/ui/binding/BindingInfos.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterBindingTypes() {
    using Engine::Types::Register;
    // `BindSwitch` has no entry because it is abstract; a template names one of its subclasses.
    Register<BindObjectToggle>();
    Register<BindUIButton>();
    Register<BindUILabel>();
    Register<BindUIProgressBar>();
    Register<BindUISpan>();
    Register<BindUISprite>();
    Register<BindUIToggle>();
    Register<BindingInfos>();
}

} // namespace Tavrin
