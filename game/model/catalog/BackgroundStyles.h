#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/base/Color.h"

/// A background picture with the colours that go with it.
struct BackgroundStyle {
    std::string sprite;
    std::vector<Engine::Color> colors;

    void Describe(Engine::Fields& fields);
};

/// The catalog of backgrounds.
class BackgroundStyles : public Tavrin::SingletonSO<BackgroundStyles> {
public:
    void Describe(Engine::Fields& fields) override;

    std::optional<BackgroundStyle> operator[](int position) const;

    std::vector<BackgroundStyle> items;
};
