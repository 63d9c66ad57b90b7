#include "platform/services/device/LocalSharing.h"

namespace Engine {

std::unique_ptr<Sharing> Sharing::MakeStandIn() {
    return std::make_unique<LocalSharing>();
}

} // namespace Engine
