/*
 * Fills the icon and the amount of a product display. A product is reduced to a type and an
 * amount, which are stored first, because the virtual update steps take no arguments and read them
 * back through `type()` and `amount()`. Showing the object comes last, when its content is in
 * place.
 */
#include "game/shop/widgets/WidgetProduct.h"

#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "game/server/products/DProduct.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/TextureImage.h"

std::string WidgetProduct::IconOf(ProductItemType type) {
    switch (type) {
        case ProductItemType::coin: return "SkillCoin";
        case ProductItemType::ruby: return "SkillGem";
        case ProductItemType::life: return "SkillHeart";
        case ProductItemType::tket: return "SkillTicket";
        default: return {};
    }
}

void WidgetProduct::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, activeOnSet, sprReward, lblReward, format);
}

void WidgetProduct::SetInfo(const DProduct& product) {
    SetInfo(product.ToProductInfo());
}

void WidgetProduct::SetInfo(ProductItemType type, int amount) {
    shown = {type, amount};
    UpdateIcon();
    UpdateAmount();
    Reveal();
}

void WidgetProduct::UpdateIcon() {
    if (const std::string icon = IconOf(type()); !icon.empty()) Tavrin::WidgetExtension::ChangeSprite(sprReward, icon);
}

void WidgetProduct::UpdateAmount() {
    if (!lblReward) return;
    // A leading "@" marks a text key to look up. With an amount of 5, "x{0}" gives "x5", and an
    // empty pattern gives "5".
    const std::string pattern = format.starts_with('@') ? Tavrin::Localization2::Get(format) : format;
    lblReward->SetText(Engine::Format(pattern.empty() ? "{0}" : pattern, amount()));
}

void WidgetProduct::Reveal() {
    if (activeOnSet) object().SetActive(true);
}

void WidgetUnitProduct::Describe(Engine::Fields& fields) {
    // Without this call the inherited fields would be refused as unknown when the badge is loaded.
    WidgetProduct::Describe(fields);
    ENGINE_FIELDS(fields, texUnit, lblUnit);
}
