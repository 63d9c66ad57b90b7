#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Service.h"

namespace Engine {

/// A message that the system shows later, while the program is in the background.
struct Notification {
    /// A notification replaces a waiting one of the same id.
    int id = 0;
    int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    /// The one line that announces it.
    std::string ticker;
    bool sound = false;
    /// Empty for the system's own.
    std::string soundName;
    bool vibrate = false;
    bool lights = false;
    std::string largeIcon;
    std::string icon;
    /// As 0xRRGGBB.
    int color = 0;
    /// The program that a tap opens.
    std::string appId;
    std::string channel;
    std::vector<std::string> actions;
};

/// The system's notifications. Both operations throw when it refuses.
class Notifier : public Service<Notifier> {
public:
    static std::unique_ptr<Notifier> MakeStandIn();

    virtual void Schedule(const Notification& notification) = 0;
    /// Those that are still waiting stay.
    virtual void ClearShown() = 0;
};

} // namespace Engine
