/*
 * Keeps scheduled notifications in a map by id and compares their due times with the wall clock at
 * each query, so no timer runs and nothing has to move from waiting to shown.
 */
#include "platform/services/device/LocalNotifier.h"

#include <stdexcept>

namespace Engine {

std::unique_ptr<Notifier> Notifier::MakeStandIn() {
    return std::make_unique<LocalNotifier>();
}

void LocalNotifier::Schedule(const Notification& notification) {
    RefuseIfFailing();
    const std::chrono::milliseconds delay(notification.delayMilliseconds);
    // Overwrites an entry of the same id, even a shown one, which then counts as waiting again if
    // its delay is positive.
    entries[notification.id] = {notification, WallClock::Now() + delay};
}

void LocalNotifier::ClearShown() {
    RefuseIfFailing();
    std::erase_if(entries, [](const auto& listed) { return listed.second.isShown(); });
}

void LocalNotifier::RefuseIfFailing() const {
    if (failing) throw std::runtime_error("Notifications are not available");
}

std::vector<Notification> LocalNotifier::Select(bool isShown) const {
    std::vector<Notification> selected;
    for (const auto& [id, entry] : entries)
        if (entry.isShown() == isShown) selected.push_back(entry.notification);
    return selected;
}

} // namespace Engine
