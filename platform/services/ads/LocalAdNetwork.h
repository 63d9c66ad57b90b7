#pragma once

#include "platform/services/Responder.h"
#include "platform/services/ads/AdNetwork.h"

namespace Engine {

class SceneObject;

/// Stands in for an ad network with placeholders. Nothing leaves the machine.
class LocalAdNetwork : public AdNetwork {
public:
    /// Puts an ad on screen, and answers the object whose destruction takes it off. A full-screen ad says, as it
    /// closes, whether it ran to its end.
    using Face = Delegate<Ref<SceneObject>(const AdPlacement&, Delegate<void(bool ranToEnd)> onClosed)>;

    void Initialize(Delegate<void(const std::vector<Adapter>&)> onDone) override;
    void SetPauseAppDuringAds(bool) override {}
    Vec2i adaptiveBannerSize() const override;
    std::unique_ptr<Ad> CreateAd(AdPlacement placement) override;

    void SetConsentText(int partner, bool required, const std::string& consent) override;
    void SetConsentFlag(int partner, bool consent) override;
    void SetConsentStatus(int partner, int status, const std::string& messageVersion) override;
    std::string consentMessageVersion(int) const override { return "1"; }

    /// Without one, ads are invisible and full-screen ones run to their end at once.
    Face face;

    Responder startUp;
    Responder loads;
    Responder shows;

    /// What each partner was last told, as text.
    std::map<int, std::string> consents;
    AdRequest lastRequest;
};

} // namespace Engine
