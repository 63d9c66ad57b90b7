/*
 * Hands WidgetCrossPromotion to the engine's type registry.
 */
#include "game/shop/promotion/PromotionTypes.h"

#include "game/shop/promotion/WidgetCrossPromotion.h"
#include "platform/assets/Types.h"

void RegisterPromotionTypes() {
    Engine::Types::Register<WidgetCrossPromotion>();
}
