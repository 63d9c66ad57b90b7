#pragma once

#include "platform/services/device/Accelerometer.h"

namespace Engine {

/// Stands in on a device without a motion sensor. It lies flat on its back until a test moves it.
class StillAccelerometer : public Accelerometer {
public:
    Vec3 acceleration() const override { return reading; }

    Vec3 reading{0, 0, -1};
};

} // namespace Engine
