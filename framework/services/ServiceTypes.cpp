#include "framework/services/ServiceTypes.h"

#include "framework/services/achievements/AchievePropertyKeys.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "framework/services/store/StoreSettings.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterServiceTypes() {
    using Engine::Types::Register;
    Register<Achievement::AchieveItems>();
    Register<Achievement::AchievePropertyKeys>();
    Register<Achievement::AchieveSettings>();
    Register<StoreSettings>();
}

} // namespace Tavrin
