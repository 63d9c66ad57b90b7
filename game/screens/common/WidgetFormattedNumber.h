#pragma once

#include <string>

#include "framework/core/numbers/NumericExtension.h"
#include "platform/assets/Fields.h"
#include "platform/base/BigInt.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Label.h"

/// Shows an amount of any size the way balances and prices are shown.
class WidgetFormattedNumber : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        ENGINE_FIELDS(fields, lblAmount);
        fields.Add("template", pattern);
    }

    void Init(const Engine::BigInt& value) { Set(value); }
    void Set(const Engine::BigInt& value) {
        shown = value;
        const std::string text = Tavrin::NumericExtension::FormatNumber(value);
        lblAmount->SetText(pattern.empty() ? text : Engine::Format(pattern, text));
    }
    const Engine::BigInt& amount() const { return shown; }

private:
    Engine::Ref<Engine::Label> lblAmount;
    /// Its "{0}" receives the number; empty for the number alone.
    std::string pattern;
    Engine::BigInt shown;
};
