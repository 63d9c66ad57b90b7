#pragma once

#include "game/screens/title/consent/PanelConsentBase.h"

/// "agreement": asks for consent on the first launch, and answers whether it was given. Only where the law asks for
/// consent can it be refused.
class PanelAgreement : public PanelConsentBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetResult(confirmed); }

private:
    void Answer(bool agreed);

    /// A layout whose name has a G is for the countries that ask for consent. Those with an A are never shown, and a
    /// template may leave them out, like any button.
    Engine::Ref<Engine::SceneObject> widGA, widGX, widXA, widXX;
    Engine::Ref<Engine::Button> btnGA_Y, btnGA_N, btnGX_Y, btnGX_N, btnXA_Y, btnXA_N, btnXX_Y, btnXX_N;
    bool confirmed = true;
};
