#include "framework/services/notifications/LocalNotificationControl.h"

#include <algorithm>

#include "framework/services/notifications/LocalNotificationServiceAos.h"
#include "platform/assets/Fields.h"

namespace Tavrin {

void LocalNotificationControl::Describe(Engine::Fields& fields) {
    fields.AddAction("Init", {this, &LocalNotificationControl::Init});
}

void LocalNotificationControl::Init() {
    if (isInited()) return;
    impl = std::make_unique<LocalNotificationServiceAos>();
    impl->Init();
}

void LocalNotificationControl::OnApplicationPause(bool isPause) {
    if (!impl) return;
    impl->CancelAllNotification();
    if (!isPause) return;
    std::erase_if(dataList, [](const NotificationData& data) { return data.fireSeceonds() <= 0; });
    std::ranges::stable_sort(dataList, {}, &NotificationData::fireDate);
    if (!dataList.empty()) impl->ScheduleNotification(dataList);
}

} // namespace Tavrin
