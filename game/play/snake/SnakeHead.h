#pragma once

#include <optional>

#include "game/model/catalog/SnakeDecos.h"
#include "game/play/snake/SnakeBody.h"

namespace Tavrin {
class SpriteAnimationRandomPlay;
}

/// The front segment of a snake, with its eyes, its shield and what it wears.
class SnakeHead : public SnakeBody {
public:
    void Describe(Engine::Fields& fields) override;

    /// The eye colour is that of the eyelids.
    void SetColor(Engine::Color body, Engine::Color eyes);
    void SetAlpha(float alpha) override;
    /// An id that the catalog lacks takes the decoration off.
    void SetDeco(int decoId);
    bool hasDeco() const { return deco.has_value(); }
    bool hasShield() const { return sprShield->activeSelf(); }
    void ToggleShield(bool enabled) { sprShield->SetActive(enabled); }

    /// Turns the eyes, the shield and the decoration. `angleBack` is the direction of the neck, in radians.
    void Face(float angleBack);
    void Blink();
    /// Shows the dead eyes, for good.
    void Dead();
    bool isDead() const { return dead; }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::SceneObject> sprEye, sprEyeDead, sprShield;
    Engine::Ref<Tavrin::SpriteAnimationRandomPlay> animEye;
    Engine::Ref<Engine::SpriteRenderer> sprDeco;
    std::optional<SnakeDeco> deco;
    bool dead = false;
};
