/*
 * Shows one of the consent layouts, chosen by country, and turns the pressed button into the
 * dialog's result. Answer stores it, and closing hands it to whoever waits.
 */
#include "game/screens/title/consent/PanelAgreement.h"

#include "framework/storage/device/DeviceUtil.h"
#include "platform/widgets/controls/Button.h"

using AnalyticHelper::AgreementActions;

void PanelAgreement::Describe(Engine::Fields& fields) {
    PanelConsentBase::Describe(fields);
    ENGINE_FIELDS(fields, widGA, widGX, widXA, widXX, btnGA_Y, btnGA_N, btnGX_Y, btnGX_N, btnXA_Y, btnXA_N, btnXX_Y,
                  btnXX_N);
}

void PanelAgreement::OnAwake() {
    const auto& shown = Tavrin::DeviceUtil::IsGDPRCountry() ? widGX : widXX;
    // Every layout is set, not just the chosen one, so none stays visible from the template.
    for (const auto& layout : {widGA, widGX, widXA, widXX})
        if (layout) layout->SetActive(layout == shown);
}

void PanelAgreement::OnStart() {
    btnPrivacyPolicy->onClick.Add({this, &PanelAgreement::OnClick_PrivacyPolicy});
    // Outside the G layouts both buttons count as consent: btnXX_N reports first_agree and answers
    // true.
    for (const auto& button : {btnGA_Y, btnGX_Y, btnXA_Y, btnXA_N, btnXX_Y, btnXX_N})
        if (button) button->onClick.Add({this, [this] { Answer(true); }});
    for (const auto& button : {btnGA_N, btnGX_N})
        if (button) button->onClick.Add({this, [this] { Answer(false); }});
}

void PanelAgreement::Answer(bool agreed) {
    // A second press during the closing must not change the answer.
    if (isClosing()) return;
    Report(agreed ? AgreementActions::first_agree : AgreementActions::first_withdraw);
    confirmed = agreed;
    Close();
}
