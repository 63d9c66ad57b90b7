#pragma once

#include "platform/base/Math.h"
#include "platform/services/Service.h"

namespace Engine {

/// The device's motion sensor.
class Accelerometer : public Service<Accelerometer> {
public:
    static std::unique_ptr<Accelerometer> MakeStandIn();

    /// In g, gravity included.
    virtual Vec3 acceleration() const = 0;
};

} // namespace Engine
