#pragma once

#include "platform/services/Service.h"

namespace Engine {

/// Whatever on the device can vibrate.
class Haptics : public Service<Haptics> {
public:
    enum class Pattern { Default, Plain, Light, Medium, Heavy, Selection, Success, Warning, Failure };

    static std::unique_ptr<Haptics> MakeStandIn();

    virtual void Play(Pattern pattern) = 0;
    virtual void Cancel() = 0;
};

} // namespace Engine
