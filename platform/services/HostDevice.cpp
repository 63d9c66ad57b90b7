/*
 * Keeps the device in one static pointer. `current` fills it on demand, also after `Install` was
 * given null, and `Install` destroys the device it replaces.
 */
#include "platform/services/HostDevice.h"

#include "platform/services/DesktopDevice.h"

namespace Engine {
namespace {

std::unique_ptr<HostDevice>& installedDevice() {
    static std::unique_ptr<HostDevice> instance;
    return instance;
}

} // namespace

HostDevice& HostDevice::current() {
    if (!installedDevice()) installedDevice() = std::make_unique<DesktopDevice>();
    return *installedDevice();
}

void HostDevice::Install(std::unique_ptr<HostDevice> device) {
    installedDevice() = std::move(device);
}

} // namespace Engine
