/*
 * Runs an ad dialog from opening to result. PanelAd holds the game, shows the loading sign after a
 * delay, reports the ad's progress and closes with success or failure. The two subclasses choose
 * which ad AdControl shows and which timeout flag to ask.
 */
#include "game/shop/ads/PanelAd.h"

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/services/ads/AdControl.h"
#include "platform/widgets/controls/Button.h"

using Tavrin::AdControl;

void PanelAd::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widFailed, timeout, delay);
}

void PanelAd::OnAwake() {
    interruption.Begin();
    HideLoading();
    // The loading sign waits for `delay`, so an ad that opens sooner never shows it.
    if (widLoading) taskLazyLoad = Tavrin::TaskUtil::DelayCall(delay, {this, [this] { widLoading->SetActive(true); }});
    if (widFailed) widFailed->SetActive(false);
}

void PanelAd::OnStart() {
    ReportClick();
    // Listens before the ad is requested, so that its opening is not missed.
    if (auto* opened = AdControl::instance().onOpenedAd()) opened->AddListener({this, &PanelAd::OnOpenedAd});
    ShowAd({this, &PanelAd::OnComplete});
}

void PanelAd::OnOpenedAd(float elapsed) {
    HideLoading();
    if (widFailed) widFailed->SetActive(false);
    ReportShow(Engine::RoundToInt(elapsed));
}

void PanelAd::OnComplete(bool success) {
    ReportEnd(success);
    HideLoading();
    if (!success && timedOut() && widFailed) widFailed->SetActive(true);
    CloseWith(success);
}

void PanelAd::CloseWith(bool result) {
    // The first result wins: a completion that arrives after a cancel is ignored.
    if (isClosing()) return;
    onClose.SetResult(result);
    Close();
}

void PanelAd::HideLoading() {
    // Stopping the task matters as much as hiding, or a pending call would bring the sign back.
    taskLazyLoad.Stop();
    if (widLoading) widLoading->SetActive(false);
}

void PanelAd::OnClose() {
    HideLoading();
    interruption.End();
}

void PanelAd::OnDestroy() {
    PanelBase::OnDestroy();
    // Covers a panel destroyed without closing; after OnClose it does nothing.
    interruption.End();
}

void PanelAdInterstitial::ShowAd(Tavrin::AdCallback onComplete) {
    AdControl::instance().ShowInterstitial(std::move(onComplete), timeout);
}

bool PanelAdInterstitial::timedOut() const {
    return AdControl::instance().isRequestInterstitialTimeout();
}

void PanelAdRewardVideo::Describe(Engine::Fields& fields) {
    PanelAd::Describe(fields);
    ENGINE_FIELDS(fields, btnCancel);
}

void PanelAdRewardVideo::ShowAd(Tavrin::AdCallback onComplete) {
    if (btnCancel) btnCancel->onClick.Add({this, &PanelAdRewardVideo::OnClick_Cancel});
    AdControl::instance().ShowRewardVideo(std::move(onComplete), timeout);
}

bool PanelAdRewardVideo::timedOut() const {
    return AdControl::instance().isRequestVideoTimeout();
}

void PanelAdRewardVideo::OnClick_Cancel() {
    AdControl::instance().CancelRewardVideo();
    CloseWith(false);
}
