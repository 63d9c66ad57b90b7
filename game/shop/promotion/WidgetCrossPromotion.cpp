/*
 * Brings a promoted app from the feed to a playing clip and on to its store page. The automatic
 * way runs from AutoStart through Init, OnFetched and OnStarted to Show, and then through
 * PlayClip, with a Download if the clip is not cached, to Reveal. Two waits lie on it, for the
 * feed and for the clip, each with its own flag against a second start. The visible flag decides
 * whether a clip that arrives late may still appear.
 */
#include "game/shop/promotion/WidgetCrossPromotion.h"

#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/http/RequestUtil.h"
#include "framework/services/promotion/PromotionControl.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/ui/assets/PersistentAssetProvider.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using namespace Tavrin;

namespace {

/// All the widgets pace themselves with one counter.
constexpr const char* PROMOTION_COUNTER = "common";

/// Named by a digest, so that a feed has no say in where a file goes.
std::string CacheFileOfClip(const std::string& address) {
    // An address that ends in "/clips/a.mp4" passes on "a.mp4". Without a slash rfind gives npos,
    // and adding 1 wraps to 0, so the whole address is used.
    return RequestUtil::GetCacheFilepath(address.substr(address.rfind('/') + 1)) + ".mp4";
}

} // namespace

void WidgetCrossPromotion::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, autoStart, usePanelName, location, useBlockerPanel, lblTitle, btnOpen, type, video, texVideo);
}

void WidgetCrossPromotion::OnCreate() {
    btnOpen->onClick.Add({this, &WidgetCrossPromotion::OnClick_Open});
    ToggleContents(false);
    object().SetActive(false);
    if (!autoStart) return;

    panel = object().GetComponentInParent<UIPanelController>(true);
    // Inside a panel that has not opened yet, the start waits for the panel. Elsewhere it happens
    // at once.
    if (panel && !panel->isOpened())
        panel->onStart.AddOnce({this, &WidgetCrossPromotion::AutoStart});
    else
        AutoStart();
}

void WidgetCrossPromotion::OnEnable() {
    if (visible && !video->isPlaying() && !GameData::instance().IsPurchasedNoAds()) Show(nullptr, true);
}

void WidgetCrossPromotion::AutoStart() {
    if (GameData::instance().IsPurchasedNoAds()) return;
    // The start is counted before the feed is asked, so starts that end without a clip count too.
    GameData::instance().IncrCrossPromotionCount(PROMOTION_COUNTER);
    using AnalyticHelper::Word;
    Init(usePanelName && panel ? Word(panel->GetPanelType()) : Word(location),
         {this, &WidgetCrossPromotion::OnStarted});
}

void WidgetCrossPromotion::Init(const AnalyticHelper::Word& where, OnResult callback) {
    // A call for a player with no-ads, or during a running fetch, is dropped and its callback is
    // not called.
    if (GameData::instance().IsPurchasedNoAds() || isWatingData) return;
    currentLocation = where;
    // After one successful fetch this widget answers at once and does not check the feed again.
    if (isFetchedData) return callback(PromotionControl::hasData());

    onLoaded = std::move(callback);
    // The flag and the callback are set before the request, so that an answer given during the
    // call already finds them.
    isWatingData = true;
    ToggleBlocker(true);
    PromotionControl::CheckData(GameSettings::instance().crossPromotionDataUrl(),
                                {this, &WidgetCrossPromotion::OnFetched});
}

void WidgetCrossPromotion::OnFetched(bool success) {
    ToggleBlocker(false);
    isWatingData = false;
    // A failure leaves this false, so the next Init asks again.
    isFetchedData = success;
    // The member is emptied before the call, so the callback may itself call Init and store a new
    // one.
    std::exchange(onLoaded, nullptr)(success && PromotionControl::hasData());
}

void WidgetCrossPromotion::ToggleBlocker(bool on) const {
    if (const auto navigation = UINavigationController::instance(); useBlockerPanel && navigation)
        navigation->ToggleBlockerPanel(on);
}

void WidgetCrossPromotion::OnStarted(bool) {
    // The feed may answer while the panel is closing, and then listeners hear nothing. The
    // argument is ignored, because PlayClip checks for data itself and answers false without any.
    if ((panel && panel->willDispose()) || !UINavigationController::instance()) return;
    // Listeners hear of every automatic start that went this far, also of one whose turn has not come.
    if (!GameData::instance().CanShowCrossPromotion(PROMOTION_COUNTER)) return _onInitialized.Dispatch(false);
    const auto report = [this](bool shown) {
        // Just a clip that was really shown starts the count anew. Otherwise it stands, and the
        // next start adds to it.
        if (shown) GameData::instance().ResetCrossPromotionCount(PROMOTION_COUNTER);
        _onInitialized.Dispatch(shown);
    };
    Log::Guard([&] { Show({this, report}, false); });
}

void WidgetCrossPromotion::Show(OnResult onShown, bool useLastData) {
    visible = true;
    if (type != MediaType::video) return;
    if (!useLastData) {
        // The old download has to stop before the flags are cleared, or it could still load the
        // former app's clip over the new one.
        download.Stop();
        isWatingMedia = hasMedia = false;
        data = PromotionControl::Get();
        ToggleContents(false);
    }
    PlayClip({this, [this, onShown](bool playing) {
                  if (playing) {
                      // The data can be read here because PlayClip answers true just when it holds
                      // an app.
                      if (lblTitle) lblTitle->SetText(data->appName);
                      AnalyticHelper::ReportCrossPromotionView(currentLocation, data->appBundleId);
                  }
                  onShown(playing);
              }});
}

void WidgetCrossPromotion::PlayClip(OnResult onPlayed) {
    if (!PromotionControl::hasData() || !data || data->vidClip.empty()) return onPlayed(false);
    // The download that is under way answers its own caller. This later callback is not called.
    if (isWatingMedia) return;

    const std::string cacheFile = CacheFileOfClip(data->vidClip);
    // The cheapest source comes first: a clip that is already open, then the cached file, and a
    // download when both fail.
    if (hasMedia || LoadClip(cacheFile)) return onPlayed(Reveal());
    isWatingMedia = true;
    download = Routines::Start(this, Download(cacheFile, std::move(onPlayed)));
}

// The file name is taken by value, since the routine goes on after PlayClip's local string is
// gone.
Routine WidgetCrossPromotion::Download(std::string cacheFile, OnResult onPlayed) {
    std::string bytes;
    try {
        bytes = co_await RequestUtil::ByteAsync(data->vidClip);
    } catch (const RequestUtil::DownloadError& error) {
        Log::Warning(std::string("A promotion clip did not arrive: ") + error.what());
        // Leaving here calls no callback and keeps isWatingMedia set. A Show without useLastData
        // clears it.
        co_return;
    }
    // An empty answer is not written. Unless the file exists by now, LoadClip then fails and the
    // caller hears false.
    if (!bytes.empty()) PersistentAssetProvider::impl->WriteBytes(cacheFile, bytes);
    // After a failure the mark stays, so that only a new `Show` tries again.
    isWatingMedia = !LoadClip(cacheFile);
    onPlayed(hasMedia && Reveal());
}

bool WidgetCrossPromotion::LoadClip(const std::string& cacheFile) {
    PersistentAssetProviderImpl& files = *PersistentAssetProvider::impl;
    if (!files.IsExists(cacheFile)) return false;
    hasMedia = video->Open(files.GetRealPath(cacheFile));
    // A broken file left in the cache would be found again each time and keep a fresh download
    // from starting.
    if (!hasMedia) files.RemoveFile(cacheFile);
    return hasMedia;
}

bool WidgetCrossPromotion::Reveal() {
    // The clip stays loaded, so a later Show with useLastData can play it without another
    // download.
    if (!visible) return false;
    // Playing first tells `OnEnable` that this is no return to a paused clip.
    video->Play();
    object().SetActive(true);
    ToggleContents(true);
    return true;
}

void WidgetCrossPromotion::ToggleContents(bool on) {
    if (texVideo) texVideo->SetActive(on);
    // Switching on leaves the title alone, as Show sets it once the clip plays.
    if (lblTitle && !on) lblTitle->SetText("");
}

void WidgetCrossPromotion::Hide() {
    visible = false;
    if (type != MediaType::video) return;
    // The clip is paused and stays open, and the object stays active without its contents.
    video->Pause();
    ToggleContents(false);
}

void WidgetCrossPromotion::Click() {
    if (visible && hasMedia) OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
    if (!data) return;
    AnalyticHelper::ReportCrossPromotionClick(currentLocation, data->appBundleId);
    // An app without an id is reported and opened by its link instead.
    AnalyticControl::TrackPromotionClickDownload(data->appId.empty() ? data->appLink : data->appId);
    if (data->appId.empty())
        DeviceUtil::OpenUrl(data->appLink);
    else
        DeviceUtil::OpenMarket(data->appId);
}

void WidgetCrossPromotion::DestroyWithScene() {
    object().Destroy();
}

void WidgetCrossPromotion::OnDestroy() {
    // The feed's answer will not reach a widget that is gone.
    if (isWatingData) ToggleBlocker(false);
    if (video) Hide();
}
