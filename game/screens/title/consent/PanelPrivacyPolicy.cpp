/*
 * Turns a tap on agree or withdraw into an ad consent. Either choice takes the same path: it is
 * reported, handed to `AdControl`, followed by a new ad fetch, and then shown by reading the
 * consent back, so the panel keeps no copy of its own.
 */
#include "game/screens/title/consent/PanelPrivacyPolicy.h"

#include "framework/services/ads/AdControl.h"
#include "framework/storage/device/DeviceUtil.h"
#include "platform/widgets/controls/Button.h"

using AnalyticHelper::AgreementActions;
using Tavrin::AdControl;

void PanelPrivacyPolicy::Describe(Engine::Fields& fields) {
    PanelConsentBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnAgree, btnWithdraw, btnPrivacyPolicyMask);
}

void PanelPrivacyPolicy::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    btnAgree->onClick.Add({this, [this] { SetConsent(true); }});
    btnWithdraw->onClick.Add({this, [this] { SetConsent(false); }});
    for (const auto& link : {btnPrivacyPolicy, btnPrivacyPolicyMask})
        link->onClick.Add({this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy});
}

void PanelPrivacyPolicy::SetConsent(bool given) {
    Report(given ? AgreementActions::option_agree : AgreementActions::option_withdraw);
    AdControl::instance().SetGDPRConsent(given);
    // Comes after the consent is set, so that the fetch is made under the new choice.
    AdControl::instance().FetchAll();
    UpdateButtons();
}

void PanelPrivacyPolicy::UpdateButtons() {
    const bool hasChoice = Tavrin::DeviceUtil::IsGDPRCountry();
    const bool given = AdControl::instance().GetGDPRConsent();
    // Exactly one of the three shows: withdraw or agree in a GDPR country, the policy button
    // elsewhere.
    btnAgree->object().SetActive(hasChoice && !given);
    btnWithdraw->object().SetActive(hasChoice && given);
    btnPrivacyPolicy->object().SetActive(!hasChoice);
}
