#pragma once

#include <string>

#include "game/model/progress/AnalyticNames.h"
#include "game/screens/common/PanelBase.h"

/// What the two dialogs about consent share: the way to the privacy policy, and their reports.
class PanelConsentBase : public PanelBase {
public:
    /// An address that begins so names a panel, as that of the packaged policy does. Any other goes to the browser.
    static constexpr std::string_view PANEL_SCHEME = "panel:";

    void Describe(Engine::Fields& fields) override;

protected:
    static void Report(AnalyticHelper::AgreementActions action);
    void OnClick_PrivacyPolicy();

    Engine::Ref<Engine::Button> btnPrivacyPolicy;

private:
    /// Its text is the policy's address.
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";
};
