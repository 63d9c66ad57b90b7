#pragma once

#include "game/shop/buy/WidgetProductBuy.h"
#include "game/shop/buy/WidgetServerProductBuy.h"

namespace Engine {
class Image;
}

/// One label and any number of others, which all show the same text.
struct LabelGroup {
    Engine::Ref<Engine::Label> main;
    std::vector<Engine::Ref<Engine::Label>> others;

    void Describe(Engine::Fields& fields, std::string_view mainName, std::string_view othersName);
    void SetText(const std::string& text) const;
};

/// How many videos are still to be watched. A price of none leaves the labels alone.
struct AdPrice {
    void Describe(Engine::Fields& fields);
    void Show(const StoreProductInfo& product) const;

    LabelGroup labels;
};

/// The price as the store words it.
struct CashPrice {
    void Describe(Engine::Fields& fields);
    void Show(const StoreProductInfo& product) const;

    LabelGroup labels;
    /// For as long as the store has named none.
    std::string defaultPrice;
};

/// An amount of coins, rubies or lives.
struct MoneyPrice {
    void Describe(Engine::Fields& fields);
    void Show(const StoreProductInfo& product) const;

    LabelGroup labels;
    /// Takes the currency's icon.
    Engine::Ref<Engine::Image> sprPrice;
};

/// A buy button that also shows its price.
template <class Button, class Price>
class WithPriceLabels : public Button {
public:
    void Describe(Engine::Fields& fields) override {
        Button::Describe(fields);
        price.Describe(fields);
    }
    void UpdateStatus() override {
        Button::UpdateStatus();
        price.Show(this->productInfo());
    }

protected:
    Price price;
};

class WidgetServerProductBuyAd : public WithPriceLabels<WidgetServerProductBuy, AdPrice> {};
class WidgetServerProductBuyMoney : public WithPriceLabels<WidgetServerProductBuy, MoneyPrice> {};
class WidgetServerProductBuyCash : public WithPriceLabels<WidgetServerProductBuy, CashPrice> {
public:
    WidgetServerProductBuyCash() { price.defaultPrice = "$ -"; }
};

class WidgetProductBuyAd : public WithPriceLabels<WidgetProductBuy, AdPrice> {};
class WidgetProductBuyMoney : public WithPriceLabels<WidgetProductBuy, MoneyPrice> {};
class WidgetProductBuyCash : public WithPriceLabels<WidgetProductBuy, CashPrice> {};
