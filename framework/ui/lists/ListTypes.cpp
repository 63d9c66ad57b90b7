/*
 * Registers the row, list and wrap content components with the engine, one call for each type.
 */
#include "framework/ui/lists/ListTypes.h"

#include "framework/ui/lists/ScrollViewListBase.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterListTypes() {
    Engine::Types::Register<ScrollViewItemBase>();
    Engine::Types::Register<ScrollViewListBase>();
    Engine::Types::Register<UIWrapContentExtend>();
}

} // namespace Tavrin
