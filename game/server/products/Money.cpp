/*
 * Gives a price's currency its look and writes a price as text.
 */
#include "game/server/products/Money.h"

// `none`, `ad` and `cash` end in the default branch, as does a number cast from a reply that
// matches no enumerator.
ProductItemType MoneyTypeExtension::ToProductItemType(MoneyType type) {
    switch (type) {
        case MoneyType::coin: return ProductItemType::coin;
        case MoneyType::ruby: return ProductItemType::ruby;
        case MoneyType::life: return ProductItemType::life;
        default: return ProductItemType::reward;
    }
}

std::string Money::ToString() const {
    return "(Money)" + Engine::EnumName(type) + ":" + std::to_string(amount);
}
