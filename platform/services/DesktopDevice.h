#pragma once

#include "platform/services/HostDevice.h"

namespace Engine {

/// A Linux desktop. The locale comes from the environment, the program's own facts from the settings `APP_ID`,
/// `APP_NAME` and `APP_VERSION`, and another program counts as installed when it has a desktop entry of its id.
class DesktopDevice : public HostDevice, public Activity, public PackageManager, public ApplicationContext {
public:
    Platform platform() const override { return Platform::Linux; }
    std::string model() const override;
    std::string name() const override;
    Locale locale() const override;
    std::string timeZoneId() const override;
    bool RequestAdvertisingId(AdvertisingIdHandler) override { return false; }
    const Activity& activity() const override { return *this; }

    const PackageManager& packageManager() const override { return *this; }
    const ApplicationContext& applicationContext() const override { return *this; }

    std::string Label(const std::string& packageId) const override;
    std::string VersionName(const std::string& packageId) const override;
    bool CanLaunch(const std::string& packageId) const override;

    std::string packageName() const override;
    std::string secureDeviceId() const override;

private:
    std::string OwnSetting(const std::string& packageId, const char* key) const;
};

} // namespace Engine
