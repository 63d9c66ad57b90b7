#pragma once

#include <optional>

#include "framework/runtime/tasks/Task.h"
#include "platform/base/Delegate.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// Moves an object that hangs from the top or bottom of the screen inward, clear of a tall screen's rim and the banner.
class UISpan : public Engine::Component {
public:
    enum class SpanType { top, bottom };
    struct SpanSize {
        float top, bottom;
    };
    using HasBannerDelegate = Engine::Delegate<bool()>;

    static constexpr SpanSize DEVICE_IPHONE_X{72, 100};
    static constexpr SpanSize DEVICE_IPAD_3G{20, 20};
    static constexpr SpanSize DEVICE_GALAXY_8{0, 70};
    static constexpr SpanSize AD_BANNER{144, 144};
    /// Whether a banner is shown where one may be. Until replaced, always.
    static HasBannerDelegate hasBanner;

    void Describe(Engine::Fields& fields) override;

    /// Asks `hasBanner` once the store is ready, since only the store knows whether ads were bought off. Offered to
    /// callback lists as "Apply".
    void Apply();
    /// Offered as "Apply:true" and "Apply:false".
    void Apply(bool enabledBanner);

    SpanType type = SpanType::top;
    bool isBannerLocation = false;
    float extraSpan = 0;
    float iosWideExtraSpan = 0;
    /// Added on a screen more than twice as high as it is wide.
    float aosWideExtraSpan = 0;

protected:
    void OnCreate() override { CaptureOrigin(); }
    void OnEnable() override;
    /// Sets `offsetY`, leaving out the banner.
    virtual void CalcOffset();

    float offsetY = 0;
    bool enabledBanner = false;

private:
    void CaptureOrigin();
    float AtOwnEdge(SpanSize size) const { return type == SpanType::top ? size.top : size.bottom; }
    Engine::Routine ApplyWhenStoreIsReady();

    std::optional<float> originY;
    Task waiting;
};
ENGINE_ENUM(UISpan::SpanType, top, bottom)

} // namespace Tavrin
