#pragma once

#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "platform/base/Color.h"

/// Colours spread evenly along a snake, from its head at 0 to its tail at 1.
struct BodyGradient {
    std::vector<Engine::Color> colors;
    /// How often the colours run through.
    int repeat = 1;
    /// Stripes with sharp edges, in place of a blend.
    bool banded = false;

    void Describe(Engine::Fields& fields);
    Engine::Color Evaluate(float position) const;
};

/// The look of one snake.
struct SnakeColor {
    int id = 0;
    Engine::Color eyesColor = Engine::Color::FromRgb(0x23B758);
    bool useGradient = false;
    Engine::Color bodyColor = Engine::Color::FromRgb(0x42DC79);
    BodyGradient bodyColorGradient;

    static const SnakeColor DEFAULT;

    void Describe(Engine::Fields& fields);
    /// The body's colour, from the head at 0 to the tail at 1.
    Engine::Color At(float position) const { return useGradient ? bodyColorGradient.Evaluate(position) : bodyColor; }
};

/// The catalog of snakes: 0 is the first one, 1 to 99 are prizes, and those above 100 are sold in the shop.
class SnakeColors : public Tavrin::SingletonSO<SnakeColors> {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<int> ids() const;
    /// The default snake for an id that the catalog lacks.
    const SnakeColor& operator[](int id) const;
    /// The shop's snakes that the player does not own.
    std::vector<int> GetBuyableSnakeIds() const;

    std::vector<SnakeColor> items;
};
