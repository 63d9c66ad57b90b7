/*
 * Shifts an object inward from a remembered height by the sum of an extra span, a tall-screen span
 * and a banner span. Enabling it calls Apply(), which works out the banner at once if the store is
 * initialized or else waits for that frame by frame. Apply(bool) then sets the position.
 */
#include "framework/ui/widgets/UISpan.h"

#include <stdexcept>

#include "framework/services/store/IAPControl.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Application.h"

using namespace Engine;

namespace Tavrin {

UISpan::HasBannerDelegate UISpan::hasBanner = [] { return true; };

void UISpan::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, type, isBannerLocation, extraSpan, iosWideExtraSpan, aosWideExtraSpan);
    // "Apply:true" or "Apply:false" states the banner; without it the store and `hasBanner` decide.
    fields.AddAction("Apply", Fields::NamedAction(this, [this](const std::string& banner) {
                         if (banner.empty()) return Apply();
                         if (banner != "true" && banner != "false")
                             throw std::invalid_argument("Apply takes true or false, not \"" + banner + "\"");
                         Apply(banner == "true");
                     }));
}

void UISpan::OnEnable() {
    CaptureOrigin();
    Apply();
}

void UISpan::CaptureOrigin() {
    // Taken once, so that repeated calls measure from the same height and the offsets don't add
    // up.
    if (!originY) originY = object().localPosition().y;
}

void UISpan::CalcOffset() {
    CaptureOrigin();
    offsetY = extraSpan;
    const Vec2i screen = Application::screenSize();
    // A screen of 1080 by 2160 doesn't count as tall, one of 1080 by 2161 does.
    if (screen.y > 2 * screen.x) offsetY += AtOwnEdge(DEVICE_GALAXY_8) + aosWideExtraSpan;
}

void UISpan::Apply() {
    waiting.Stop();
    if (IAPControl::instance().isInitialized)
        Apply(isBannerLocation && hasBanner());
    else
        waiting = Task(this, ApplyWhenStoreIsReady());
}

Routine UISpan::ApplyWhenStoreIsReady() {
    while (!IAPControl::instance().isInitialized) co_await NextFrame();
    Apply(isBannerLocation && hasBanner());
}

void UISpan::Apply(bool banner) {
    CaptureOrigin();
    enabledBanner = banner;
    CalcOffset();
    if (isBannerLocation && enabledBanner) offsetY += AtOwnEdge(AD_BANNER);
    // At the top, an extraSpan of 10 with a banner on a screen that isn't tall lowers the object
    // by 154; at the bottom it rises by 154. The local x and z become 0.
    object().SetLocalPosition({0, *originY + (type == SpanType::top ? -offsetY : offsetY), 0});
}

} // namespace Tavrin
