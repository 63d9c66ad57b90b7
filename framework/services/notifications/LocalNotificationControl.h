#pragma once

#include <memory>
#include <vector>

#include "framework/runtime/singletons/SingletonMB.h"
#include "framework/services/notifications/LocalNotificationServiceImpl.h"

namespace Tavrin {

/// Queues notifications, and hands those still to come to the system each time the program goes to the background.
/// Going and coming back both clear the ones on screen. Before `Init` it only queues.
class LocalNotificationControl : public SingletonMB<LocalNotificationControl> {
public:
    using NotificationData = Tavrin::NotificationData;

    void Describe(Engine::Fields& fields) override;

    void Init();
    bool isInited() const { return impl && impl->isInited(); }
    void AddNotificationData(NotificationData data) { dataList.push_back(std::move(data)); }

protected:
    void OnApplicationPause(bool isPause) override;

private:
    std::unique_ptr<LocalNotificationServiceImpl> impl;
    std::vector<NotificationData> dataList;
};

} // namespace Tavrin
