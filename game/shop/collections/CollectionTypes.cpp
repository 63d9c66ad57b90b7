/*
 * Registers the panels, grids and grid parts of the collections with the engine, so that templates
 * can name them. It must run before a template that uses one of them is loaded. A subclass that
 * adds nothing still has its own entry beside its base, so a new dialog needs a line here even if
 * it only derives from a registered one.
 */
#include "game/shop/collections/CollectionTypes.h"

#include "game/shop/collections/PanelClearAllCollection.h"
#include "game/shop/collections/PanelCollection.h"
#include "game/shop/collections/PanelNewDeco.h"
#include "game/shop/collections/PanelNewSnake.h"
#include "game/shop/collections/PanelNewSnakeClear.h"
#include "game/shop/collections/PanelShopSnake.h"
#include "game/shop/collections/WidgetSnakePurchase.h"
#include "game/shop/collections/grids/DecoList.h"
#include "game/shop/collections/grids/PrizeList.h"
#include "game/shop/collections/grids/ShopSnakeList.h"
#include "platform/assets/Types.h"

void RegisterCollectionTypes() {
    Engine::Types::Register<PanelShopSnake>();
    Engine::Types::Register<ShopSnakeList>();
    Engine::Types::Register<ShopSnakeItem>();
    Engine::Types::Register<ShopSnakeItemCol>();
    Engine::Types::Register<WidgetSnakePurchase>();
    // Only the concrete panel is registered, not the `PanelCollection` template behind it; the
    // same goes for `PanelEndless`.
    Engine::Types::Register<PanelDeco>();
    Engine::Types::Register<DecoList>();
    Engine::Types::Register<DecoItem>();
    Engine::Types::Register<DecoItemCol>();
    Engine::Types::Register<PanelEndless>();
    Engine::Types::Register<PrizeList>();
    Engine::Types::Register<PrizeItem>();
    Engine::Types::Register<PrizeItemCol>();
    Engine::Types::Register<PrizeItemInfo>();
    Engine::Types::Register<PanelClearAllCollection>();
    Engine::Types::Register<PanelClearAllSnake>();
    Engine::Types::Register<PanelClearAllDeco>();
    Engine::Types::Register<PanelNewSnake>();
    // Empty, but a type of its own, which `PanelShopSnake` asks for when it opens "new_snake2".
    Engine::Types::Register<PanelNewSnake2>();
    Engine::Types::Register<PanelNewSnakePrize>();
    Engine::Types::Register<PanelNewSnakeClear>();
    Engine::Types::Register<PanelNewDeco>();
}
