#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/services/Service.h"

namespace Engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

/// Which ad to make. Size and edge concern banners only.
struct AdPlacement {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    Vec2i size;
    bool atTop = false;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// One ad. A banner appears as soon as it has loaded; the others are shown once. Destroying it takes it off the screen.
class Ad : public Object {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Called on the main thread, never inside one of the calls above.
    Delegate<void(AdEvent)> onEvent;
};

/// An ad network that also mediates for five partner networks, numbered from 0.
class AdNetwork : public Service<AdNetwork> {
public:
    struct Adapter {
        std::string name;
        bool ready = false;
    };

    static std::unique_ptr<AdNetwork> MakeStandIn();

    virtual void Initialize(Delegate<void(const std::vector<Adapter>&)> onDone) = 0;
    virtual void SetPauseAppDuringAds(bool pause) = 0;

    /// The size, in pixels, of a banner that spans the screen as it is now.
    virtual Vec2i adaptiveBannerSize() const = 0;
    virtual std::unique_ptr<Ad> CreateAd(AdPlacement placement) = 0;

    // Each partner takes the player's consent in one of these forms.
    virtual void SetConsentText(int partner, bool required, const std::string& consent) = 0;
    virtual void SetConsentFlag(int partner, bool consent) = 0;
    virtual void SetConsentStatus(int partner, int status, const std::string& messageVersion) = 0;
    virtual std::string consentMessageVersion(int partner) const = 0;
};

} // namespace Engine
