#include "framework/services/ServiceTypes.h"

#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/achievements/AchievePropertyKeys.h"
#include "framework/services/achievements/AchieveSettings.h"
#include "framework/services/ads/AdControl.h"
#include "framework/services/haptics/VibrationPlayUI.h"
#include "framework/services/http/RequestManager.h"
#include "framework/services/review/RateControl.h"
#include "framework/services/social/SocialControl.h"
#include "framework/services/store/IAPControl.h"
#include "framework/services/screenshots/ScreenShotMaker.h"
#include "framework/services/store/StoreSettings.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterServiceTypes() {
    using Engine::Types::Register;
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
}

} // namespace Tavrin
