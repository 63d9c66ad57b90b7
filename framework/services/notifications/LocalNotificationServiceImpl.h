#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/text/DateTime.h"

namespace Tavrin {

struct NotificationData {
    /// Whole seconds from now; negative for a time that has passed.
    int fireSeceonds() const { return Engine::RoundToInt((fireDate - Engine::DateTime::Now()).totalSeconds()); }

    std::string title;
    std::string message;
    std::string icon;
    /// In local time.
    Engine::DateTime fireDate;
};

/// The operations of a notification service. By itself it does nothing.
class LocalNotificationServiceImpl {
public:
    virtual ~LocalNotificationServiceImpl() = default;

    virtual bool isInited() const { return false; }
    virtual void SetInited(bool /*inited*/) {}
    virtual void Init() {}
    virtual void ScheduleNotification(const std::vector<NotificationData>& /*dataList*/) {}
    /// Removes those that are on screen.
    virtual void CancelAllNotification() {}
};

} // namespace Tavrin
