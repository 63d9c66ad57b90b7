#pragma once

#include <map>

#include "platform/base/WallClock.h"
#include "platform/services/device/Notifier.h"

namespace Engine {

/// Stands in for the system's notifications. It only takes note: one counts as shown once its time has come.
class LocalNotifier : public Notifier {
public:
    void Schedule(const Notification& notification) override;
    void ClearShown() override;

    /// By id.
    std::vector<Notification> waiting() const { return Select(false); }
    std::vector<Notification> shown() const { return Select(true); }

    /// Lets a test have every call refused.
    bool failing = false;

private:
    struct Entry {
        bool isShown() const { return due <= WallClock::Now(); }

        Notification notification;
        WallClock::TimePoint due;
    };

    void RefuseIfFailing() const;
    std::vector<Notification> Select(bool isShown) const;

    std::map<int, Entry> entries;
};

} // namespace Engine
