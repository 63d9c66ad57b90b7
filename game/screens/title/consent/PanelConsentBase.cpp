/*
 * Reports presses in the consent dialogs and opens the privacy policy, either as a panel or in the
 * browser, depending on its localized address.
 */
#include "game/screens/title/consent/PanelConsentBase.h"

#include "framework/storage/device/DeviceUtil.h"
#include "framework/ui/localization/Localization2.h"
#include "game/model/progress/AnalyticHelper.h"
#include "platform/widgets/controls/Button.h"

void PanelConsentBase::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnPrivacyPolicy, l10nKeyPrivacyPolicy);
}

void PanelConsentBase::Report(AnalyticHelper::AgreementActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, action);
}

void PanelConsentBase::OnClick_PrivacyPolicy() {
    if (isClosing()) return;
    Report(AnalyticHelper::AgreementActions::option_privacypolicy);
    const std::string address = Tavrin::Localization2::Get(l10nKeyPrivacyPolicy);
    // The scheme is cut off to get the panel's name: "panel:policy" pushes "policy". An address
    // without it is opened unchanged.
    if (address.starts_with(PANEL_SCHEME))
        PushPanel(address.substr(PANEL_SCHEME.size()));
    else
        Tavrin::DeviceUtil::OpenUrl(address);
}
