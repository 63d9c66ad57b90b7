#pragma once

#include "game/play/snake/SnakeHead.h"
#include "platform/physics/ContactHandler.h"

/// The head of the stage snake. Food, items, triggers and obstacles reach the game only through its contacts.
class SnakeHeadT2 : public SnakeHead, public Engine::ContactHandler {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the magnet's reach, a radius in world units; 0 hides it.
    void SetMagnetSize(float radius);

    void OnTriggerBegin(Engine::Collider& other) override;
    void OnCollisionBegin(const Engine::Collision& collision) override;

private:
    Engine::Ref<Engine::SpriteRenderer> sprMagnetArea;
};
