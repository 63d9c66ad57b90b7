/*
 * Runs the launch from the logo to the title scene. OnAwake resets the flags that describe a
 * single launch, and OnStart starts Flow. Flow waits out the logo, settles the consent, sets up
 * the ads with the answer and then moves on, after the closing animation where there is one.
 */
#include "game/screens/title/PanelSplash.h"

#include "framework/services/ads/AdControl.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "game/model/Constants.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/title/LaunchFlags.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using Tavrin::AdControl;

namespace {

constexpr float SHORTEST_SPLASH = 0.1f;
/// The two spans that analytics time: the logo alone, and the logo with the consent dialog.
constexpr int LOGO_PHASE = 1;
constexpr int WHOLE_PHASE = 2;

} // namespace

void PanelSplash::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, waitDuration, ignoreWait, anim, lblLoading);
}

void PanelSplash::OnAwake() {
    if (lblLoading) {
        // The language is set up before the label is switched on, so that the text can appear in
        // the player's language.
        Tavrin::LanguageSettings::instance().Init();
        lblLoading->object().SetActive(true);
    }
    // These flags are kept in the preferences and outlast a launch, so they are cleared here to
    // speak for the present one alone. LOGIN_PASSED stays, since it holds across launches.
    LaunchFlags::MENU_BUILT.Set(false);
    LaunchFlags::GUEST_WARNED.Set(false);
}

void PanelSplash::OnStart() {
    Routines::Start(this, Flow());
}

Routine PanelSplash::Flow() {
    AnalyticHelper::ReportSplash(LOGO_PHASE, true);
    // Both phases start together, but the first ends before the consent question and the second
    // after the ads are set up, so their difference shows what that part took.
    AnalyticHelper::ReportSplash(WHOLE_PHASE, true);
    // With ignoreWait, or a duration of zero or less, the logo still stays for 0.1 seconds.
    co_await Seconds(ignoreWait || waitDuration <= 0 ? SHORTEST_SPLASH : waitDuration);
    AnalyticHelper::ReportSplash(LOGO_PHASE, false);

    const bool consent = co_await AskConsent();
    InitAds(consent);
    AnalyticHelper::ReportSplash(WHOLE_PHASE, false);
    if (anim)
        anim->Play(Action(this, &PanelSplash::MoveToTitle));
    else
        MoveToTitle();
}

Async<bool> PanelSplash::AskConsent() {
    // Once the agreement is marked as shown, later launches use the stored consent without a
    // dialog.
    if (GameData::instance().IsAgreementShow()) co_return AdControl::instance().GetGDPRConsent();
    bool consent = true;
    // With the agreement disabled, no dialog opens and consent stays true.
    if (!GameSettings::instance().disableAgreement) {
        // Nothing loads while the player reads the question, so the loading text steps aside until it is answered.
        ShowLoading(false);
        consent = co_await ResultOf(PushPanel("agreement"));
        ShowLoading(true);
    }
    // Marked only after the answer, so that a launch that ends with the dialog still open asks
    // again next time.
    GameData::instance().SetAgreementShow();
    co_return consent;
}

void PanelSplash::ShowLoading(bool shown) {
    if (lblLoading) lblLoading->object().SetActive(shown);
}

void PanelSplash::InitAds(bool consent) {
    AdControl& ads = AdControl::instance();
    // The consent is handed over before Init, which is told to check it.
    ads.SetGDPRConsent(consent);
    ads.Init(Constants::AD_OPTIONS(), /*disabledDefaultAd=*/false, /*checkGDPRConsent=*/true, /*autoFetch=*/false);
    ads.SetFirstBannerDelay(GameSettings::instance().firstBannerDelay);
}

void PanelSplash::MoveToTitle() {
    navigation().ChangeSceneToTitle();
}
