#pragma once

#include "framework/services/notifications/LocalNotificationServiceImpl.h"
#include "platform/render/images/Color32.h"

namespace Tavrin {

/// Hands notifications to the system's `Engine::Notifier`, once it is initialised. Their ids are their places in the
/// list, so a later list uses the ids of an earlier one again.
class LocalNotificationServiceAos : public LocalNotificationServiceImpl {
public:
    enum class NotificationExecuteMode { Inexact, Exact, ExactAndAllowWhileIdle };

    /// As 0xRRGGBB.
    static int ToInt(Engine::Color32 color) { return color.r << 16 | color.g << 8 | color.b; }

    bool isInited() const override { return inited; }
    void SetInited(bool value) override { inited = value; }
    void Init() override { inited = true; }
    void ScheduleNotification(const std::vector<NotificationData>& dataList) override;
    void CancelAllNotification() override;

private:
    bool inited = false;
};

} // namespace Tavrin
