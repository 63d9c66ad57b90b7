#pragma once

#include <string>

#include "framework/runtime/events/Multicast.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// Raises `onShakeDetected` when the acceleration strays far from its recent average, and then rests for a while.
/// It goes with its scene, and takes the event's handlers with it.
class ShakeDetector : public Engine::Component {
public:
    using ShakeDetectedHandler = Engine::Action;

    static inline Multicast<> onShakeDetected;

    /// The scene's detector, or a new one.
    static ShakeDetector& instance();

    void Describe(Engine::Fields& fields) override;
    std::string ToString() const;

    // These three are read before the first frame.
    float accelerometerUpdateInterval = 1.f / 60;
    float lowPassKernelWidthInSeconds = 1;
    /// In g.
    float shakeDetectionThreshold = 2;

    /// The rest after a shake, in seconds of game time.
    float repeatDelay = 1.4f;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnFrame() override;

    static inline Engine::Ref<ShakeDetector> _instance;

    float lowPassFilterFactor = 0;
    float detectionThreshold = 0;
    Engine::Vec3 lowPassValue;
    /// The last reading.
    Engine::Vec3 acceleration;
    Engine::Vec3 deltaAcceleration;
    /// What is left of the rest.
    float fired = 0;
};

} // namespace Tavrin
