/*
 * Gives panels their shared handling of banner, music and server errors. Becoming the top panel
 * and being shown both settle the banner from the same rule. Request and ShowError both hand
 * failures to PanelError, and both end in Leave when the player is not to try again.
 */
#include "game/screens/common/PanelBase.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "framework/services/ads/AdControl.h"
#include "framework/ui/sound/SoundPlaySingle.h"
#include "game/model/GameData.h"
#include "game/screens/common/PanelError.h"
#include "platform/scene/Future.h"

using namespace Engine;
using Tavrin::AdControl;

void PanelBase::Describe(Fields& fields) {
    UIPanelController::Describe(fields);
    ENGINE_FIELDS(fields, showBannerAd, forceReloadBannerAd, autoResumeBgmOnShow);
}

bool PanelBase::canShowBannerAd() const {
    return showBannerAd && !GameData::instance().IsPurchasedNoAds();
}

void PanelBase::OnBecameTopPanel() {
    AdControl& ads = AdControl::instance();
    // Without a forced reload, a banner that is already visible is left as it is.
    if (!canShowBannerAd())
        ads.HideBanner();
    else if (forceReloadBannerAd || !ads.isVisibleBanner())
        ads.ShowBanner(forceReloadBannerAd);
}

void PanelBase::OnShow(bool) {
    // A panel shown beneath another must not change the banner, which belongs to the top one.
    if (navigationController && navigationController->topPanel().get() == this) {
        if (canShowBannerAd())
            AdControl::instance().ShowBanner();
        else
            AdControl::instance().HideBanner();
    }
    if (auto* music = object().GetComponent<Tavrin::SoundPlaySingle>(); music && autoResumeBgmOnShow) music->Play();
}

Routine PanelBase::WaitStartAsync(Action next) {
    // The test follows the wait, so at least one frame passes even if the panel is already open.
    do co_await NextFrame();
    while (!isOpened());
    co_await EndOfFrame();
    next();
}

Async<std::optional<Json>> PanelBase::Request(ServerCall call, WhenRefused whenRefused) {
    using Outcome = std::variant<Json, ResponseState>;
    while (true) {
        // Each round has its own future, and the callbacks' copies must share its state for the
        // wait below to end.
        const Future<Outcome> answer;
        // Naming the alternative keeps Json's wide implicit conversions from deciding which one is
        // built.
        call([answer](const Json& body) { answer.Set(Outcome(std::in_place_type<Json>, body)); },
             [answer](ResponseState state) { answer.Set(Outcome(std::in_place_type<ResponseState>, state)); });
        const Outcome outcome = co_await answer.Get();
        if (const Json* body = std::get_if<Json>(&outcome)) co_return std::optional<Json>(std::in_place, *body);

        const Future<bool> retry;
        // Turns the dialog's callbacks into one awaited answer: true repeats the call, false
        // leaves and ends with nothing.
        PanelError::Show(
            std::get<ResponseState>(outcome), [retry] { retry.Set(true); }, [retry] { retry.Set(false); });
        const bool again = co_await retry.Get();
        if (again) continue;
        Leave(whenRefused);
        co_return std::nullopt;
    }
}

void PanelBase::ShowError(ResponseState state, Action retry, WhenRefused whenRefused) {
    PanelError::Show(state, std::move(retry), {this, [this, whenRefused] { Leave(whenRefused); }});
}

void PanelBase::Leave(WhenRefused whenRefused) {
    if (whenRefused == WhenRefused::Close)
        Close(true);
    else
        navigation().ChangeSceneToTitle();
}
