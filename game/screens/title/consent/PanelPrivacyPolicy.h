#pragma once

#include "game/screens/title/consent/PanelConsentBase.h"

/// "privacy_policy": leads to the policy and, where the law asks for consent, lets the player give or withdraw it.
class PanelPrivacyPolicy : public PanelConsentBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnAwake() override { UpdateButtons(); }
    void OnStart() override;

private:
    void SetConsent(bool given);
    void UpdateButtons();

    Engine::Ref<Engine::Button> btnClose, btnAgree, btnWithdraw;
    /// A second way to the policy, which is there in every country.
    Engine::Ref<Engine::Button> btnPrivacyPolicyMask;
};
