#pragma once

#include <optional>

#include "platform/services/device/Sharing.h"

namespace Engine {

/// Stands in on a device that has nobody to share with. It only takes note.
class LocalSharing : public Sharing {
public:
    void Share(const Content& content) override { lastShared = content; }

    std::optional<Content> lastShared;
};

} // namespace Engine
