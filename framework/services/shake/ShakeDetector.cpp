#include "framework/services/shake/ShakeDetector.h"

#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/services/device/Accelerometer.h"

namespace Tavrin {

using namespace Engine;

ShakeDetector& ShakeDetector::instance() {
    if (!_instance) _instance = Scene::FindFirst<ShakeDetector>();
    if (!_instance) _instance = SceneObject::Create("_ShakeDetector").AddComponent<ShakeDetector>();
    return *_instance;
}

void ShakeDetector::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                  repeatDelay);
}

std::string ShakeDetector::ToString() const {
    return Format("[ShakeDetector]\n  lowPassValue={0}\n  deltaAcceleration={1}", lowPassValue, deltaAcceleration);
}

void ShakeDetector::OnFirstFrame() {
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    detectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    lowPassValue = Accelerometer::current().acceleration();
}

void ShakeDetector::OnFrame() {
    if (fired > 0) {
        fired -= Time::delta();
        return;
    }
    acceleration = Accelerometer::current().acceleration();
    lowPassValue = Lerp(lowPassValue, acceleration, lowPassFilterFactor);
    deltaAcceleration = acceleration - lowPassValue;
    if (glm::dot(deltaAcceleration, deltaAcceleration) >= detectionThreshold) {
        fired = repeatDelay;
        onShakeDetected.Invoke();
    }
}

void ShakeDetector::OnDestroy() {
    _instance = nullptr;
    onShakeDetected.Clear();
}

} // namespace Tavrin
