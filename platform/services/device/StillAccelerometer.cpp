#include "platform/services/device/StillAccelerometer.h"

namespace Engine {

std::unique_ptr<Accelerometer> Accelerometer::MakeStandIn() {
    return std::make_unique<StillAccelerometer>();
}

} // namespace Engine
