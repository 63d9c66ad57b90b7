/*
 * Enters the service classes in the engine's type registry with a single call. The list is kept by
 * hand, and a class that is left out is not registered by this function.
 */
#include "framework/services/ServiceTypes.h"

#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/achievements/AchievePropertyKeys.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "framework/services/ads/AdControl.h"
#include "framework/services/haptics/VibrationPlayUI.h"
#include "framework/services/http/RequestManager.h"
#include "framework/services/notifications/LocalNotificationControl.h"
#include "framework/services/report/DebugControl.h"
#include "framework/services/review/RateControl.h"
#include "framework/services/screenshots/ScreenShotMaker.h"
#include "framework/services/shake/ShakeDetector.h"
#include "framework/services/social/SocialControl.h"
#include "framework/services/store/IAPControl.h"
#include "framework/services/store/StoreSettings.h"
#include "framework/services/time/NTPServers.h"
#include "framework/services/time/NTPService.h"
#include "platform/assets/Types.h"

namespace Tavrin {

// Registration happens when this runs, not at program load, so it has to come before the first
// lookup that relies on one of these types.
void RegisterServiceTypes() {
    using Engine::Types::Register;
    // `AchieveItems`, like `Request` below, has no header of its own name among the includes. Both
    // arrive through one of the other headers, so removing an include that looks unused can break
    // this list.
    Register<Achievement::AchieveItems>();
    Register<Achievement::AchievePropertyKeys>();
    Register<Achievement::AchieveSettings>();
    Register<Achievement::AchieveControl>();
    Register<AdControl>();
    Register<IAPControl>();
    Register<RateControl>();
    Register<Request>();
    Register<RequestManager>();
    Register<SocialControl>();
    Register<ScreenShotMaker>();
    Register<StoreSettings>();
    Register<VibrationPlayUI>();
    Register<DebugControl>();
    Register<LocalNotificationControl>();
    Register<NTPServers>();
    Register<NTPService>();
    Register<ShakeDetector>();
}

} // namespace Tavrin
