#pragma once

#include <optional>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"

/// Something that a snake wears on its head.
struct SnakeDeco {
    int id = 0;
    /// Degrees by which the picture is turned from the direction of travel.
    int angle = 0;

    void Describe(Engine::Fields& fields);
};

/// The catalog of decorations.
class SnakeDecos : public Tavrin::SingletonSO<SnakeDecos> {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<int> ids() const;
    std::optional<SnakeDeco> operator[](int id) const;
    /// Those that the player does not own.
    std::vector<int> GetLockedDecoIds() const;

    std::vector<SnakeDeco> items;
};
