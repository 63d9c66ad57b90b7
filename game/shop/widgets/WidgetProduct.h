#pragma once

#include <string>
#include <vector>

#include "game/server/products/ProductInfo.h"
#include "platform/scene/Component.h"

struct DProduct;
namespace Engine {
class Image;
class Label;
class TextureImage;
} // namespace Engine

/// The icon and the amount of one product or reward. A type without an icon of its own keeps the authored one.
class WidgetProduct : public Engine::Component {
public:
    /// The sprite of a currency; empty for any other type.
    static std::string IconOf(ProductItemType type);

    void Describe(Engine::Fields& fields) override;

    void SetInfo(const DProduct& product);
    void SetInfo(const ProductInfo& product) { SetInfo(product.type, product.amount); }
    void SetInfo(ChestProduct reward) { SetInfo(reward.type, reward.amount); }
    void SetInfo(ProductItemType type, int amount);

    ProductItemType type() const { return shown.type; }
    int amount() const { return shown.amount; }

protected:
    virtual void UpdateIcon();
    virtual void UpdateAmount();
    void Reveal();

private:
    /// Setting the content also shows the widget's object.
    bool activeOnSet = false;
    std::vector<Engine::Ref<Engine::Image>> sprReward;
    Engine::Ref<Engine::Label> lblReward;
    /// A text or a text key, whose "{0}" takes the amount.
    std::string format;
    ChestProduct shown;
};

/// A level badge. What it shows is all authored.
class WidgetUnitProduct : public WidgetProduct {
public:
    void Describe(Engine::Fields& fields) override;

    using WidgetProduct::SetInfo;
    void SetInfo(int /*level*/) { Reveal(); }
    void UpdateUnit(int /*level*/) {}

private:
    void UpdateIcon() override {}

    std::vector<Engine::Ref<Engine::TextureImage>> texUnit;
    Engine::Ref<Engine::Label> lblUnit;
};
