/*
 * Plays an ad network on the local machine: loading and showing pass through the network's
 * responders, and the results reach the game through `onEvent`. A banner shows itself once loaded,
 * while a full-screen ad waits for `Show`, which uses it up. The network's `face` supplies what is
 * seen, and the ad destroys that object when it is hidden or destroyed.
 */
#include "platform/services/ads/LocalAdNetwork.h"

#include "platform/base/Mailbox.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneObject.h"

namespace Engine {
namespace {

/// A banner's height as a share of the screen's.
constexpr float BANNER_HEIGHT = 144.f / 1920;

class LocalAd : public Ad {
public:
    LocalAd(LocalAdNetwork& network, AdPlacement placement) : network(network), placement(std::move(placement)) {}
    ~LocalAd() override { TakeOffScreen(); }

    void Load(const AdRequest& request) override {
        network->lastRequest = request;
        network->loads.Reply({this, &LocalAd::OnLoaded});
    }

    bool isLoaded() const override { return loaded; }

    void Show() override {
        if (!loaded) return;
        if (placement.kind == AdKind::Banner) {
            // A banner stays loaded, so `Show` can bring it back after `Hide`; the check keeps a
            // second call from stacking another on top.
            if (!shown) shown = network->face(placement, nullptr);
            return;
        }
        // Cleared before the answer comes, so a repeated `Show` does nothing until another load
        // succeeds.
        loaded = false;
        network->shows.Reply({this, &LocalAd::Open});
    }

    void Hide() override { TakeOffScreen(); }

private:
    // The banner goes up before the event, so a handler that hides it on `Loaded` has the last
    // word. After a failed load `Show` returns at once.
    void OnLoaded(bool succeeded) {
        loaded = succeeded;
        if (placement.kind == AdKind::Banner) Show();
        onEvent(succeeded ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }

    void Open(bool succeeded) {
        // An interstitial has no event for this: it closes without having opened.
        if (!succeeded) return Tell(placement.kind == AdKind::Interstitial ? AdEvent::Closed : AdEvent::FailedToShow);
        Tell(AdEvent::Opening);
        if (network->face)
            shown = network->face(placement, {this, &LocalAd::OnClosed});
        else
            OnClosed(true);
    }

    // The reward is posted ahead of `Closed`, and only for a rewarded video that ran to its end.
    void OnClosed(bool ranToEnd) {
        if (ranToEnd && placement.kind == AdKind::RewardedVideo) Tell(AdEvent::EarnedReward);
        Tell(AdEvent::Closed);
    }

    // Posted rather than called, so that a handler which destroys the ad does not do so in the
    // middle of `Open` or `OnClosed`.
    void Tell(AdEvent event) {
        Mailbox::Post({this, [this, event] { onEvent(event); }});
    }

    void TakeOffScreen() {
        if (shown) shown->Destroy();
        shown = nullptr;
    }

    Ref<LocalAdNetwork> network;
    AdPlacement placement;
    bool loaded = false;
    Ref<SceneObject> shown;
};

} // namespace

std::unique_ptr<AdNetwork> AdNetwork::MakeStandIn() {
    return std::make_unique<LocalAdNetwork>();
}

void LocalAdNetwork::Initialize(Delegate<void(const std::vector<Adapter>&)> onDone) {
    startUp.Reply([onDone](bool succeeded) { onDone({{"Placeholders", succeeded}}); });
}

Vec2i LocalAdNetwork::adaptiveBannerSize() const {
    const Vec2i screen = Application::screenSize();
    // The fraction is cut off: a screen of 1080 by 2400 gives a banner of 1080 by 180.
    return {screen.x, int(float(screen.y) * BANNER_HEIGHT)};
}

std::unique_ptr<Ad> LocalAdNetwork::CreateAd(AdPlacement placement) {
    return std::make_unique<LocalAd>(*this, std::move(placement));
}

// All three forms of consent share one entry for each partner, so the latest call replaces the
// earlier ones.
void LocalAdNetwork::SetConsentText(int partner, bool, const std::string& consent) {
    consents[partner] = consent;
}

void LocalAdNetwork::SetConsentFlag(int partner, bool consent) {
    consents[partner] = consent ? "true" : "false";
}

void LocalAdNetwork::SetConsentStatus(int partner, int status, const std::string&) {
    consents[partner] = std::to_string(status);
}

} // namespace Engine
