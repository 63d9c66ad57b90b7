#include "framework/services/notifications/LocalNotificationServiceAos.h"

#include "framework/storage/device/DeviceUtil.h"
#include "platform/services/device/Notifier.h"

namespace Tavrin {

void LocalNotificationServiceAos::ScheduleNotification(const std::vector<NotificationData>& dataList) {
    if (!inited) return;
    for (int id = 0; const NotificationData& data : dataList)
        Engine::Notifier::current().Schedule({
            .id = id++,
            .delayMilliseconds = int64_t(data.fireSeceonds()) * 1000,
            .title = data.title,
            .message = data.message,
            .ticker = data.message,
            .sound = true,
            .vibrate = true,
            .lights = true,
            .icon = data.icon,
            .color = 0xFF4444,
            .appId = DeviceUtil::GetPackageName(),
            .channel = "default",
        });
}

void LocalNotificationServiceAos::CancelAllNotification() {
    if (inited) Engine::Notifier::current().ClearShown();
}

} // namespace Tavrin
