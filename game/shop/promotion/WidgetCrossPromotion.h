#pragma once

#include <optional>
#include <string>

#include "framework/runtime/relays/Relay.h"
#include "framework/services/promotion/PromotionInfo.h"
#include "game/model/progress/AnalyticHelper.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class Label;
class VideoPlayer;
} // namespace Engine
namespace Tavrin {
class UIPanelController;
}

/// Shows one app of the promotion feed as a looping clip, and opens its store page when tapped. Its object is active
/// only once a clip plays: never without a feed, and never for a player who owns no-ads.
class WidgetCrossPromotion : public Engine::Component {
public:
    /// A widget of the type `image` never shows.
    enum class MediaType { video, image };
    using OnResult = Engine::Delegate<void(bool)>;

    void Describe(Engine::Fields& fields) override;

    /// Fetches the feed, and tells whether it has anything to promote.
    void Init(const AnalyticHelper::Word& where, OnResult onLoaded);
    /// Picks an app and plays its clip, or with `useLastData` goes on with the last one.
    void Show(OnResult onShown, bool useLastData);
    void Hide();
    /// Like a tap, but only while a clip shows.
    void Click();
    void DestroyWithScene();

    /// Whether the automatic start has shown a clip.
    Tavrin::Relays::IRelayLink<bool>& onInitialized() { return _onInitialized.link(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void AutoStart();
    void OnFetched(bool success);
    void OnStarted(bool hasData);
    void PlayClip(OnResult onPlayed);
    Engine::Routine Download(std::string cacheFile, OnResult onPlayed);
    /// A file that does not play is deleted.
    bool LoadClip(const std::string& cacheFile);
    /// Answers false for a widget that was hidden while it waited.
    bool Reveal();
    void ToggleBlocker(bool on) const;
    void ToggleContents(bool on);
    void OnClick_Open();

    bool autoStart = true;
    /// Analytics hear the enclosing panel's type, if there is one, in place of `location`.
    bool usePanelName = true;
    AnalyticHelper::CrossPromotionLocations location = AnalyticHelper::CrossPromotionLocations::title;
    /// Blocks touches while the feed loads.
    bool useBlockerPanel = false;
    Engine::Ref<Engine::Label> lblTitle;
    Engine::Ref<Engine::Button> btnOpen;
    MediaType type = MediaType::video;
    Engine::Ref<Engine::VideoPlayer> video;
    Engine::Ref<Engine::SceneObject> texVideo;

    Engine::Ref<Tavrin::UIPanelController> panel;
    std::string currentLocation;
    std::optional<Tavrin::PromotionInfo> data;
    bool isWatingData = false;
    bool isFetchedData = false;
    bool isWatingMedia = false;
    bool hasMedia = false;
    bool visible = false;
    OnResult onLoaded;
    Engine::RoutineHandle download;
    Tavrin::Relays::Relay<bool> _onInitialized;
};
ENGINE_ENUM(WidgetCrossPromotion::MediaType, video, image)
