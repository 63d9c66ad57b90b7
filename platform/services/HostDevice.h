#pragma once

#include <memory>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Enum.h"

namespace Engine {

/// What the system knows about the programs installed on it, by package id.
class PackageManager {
public:
    virtual ~PackageManager() = default;
    /// These two throw for a package that they cannot describe.
    virtual std::string Label(const std::string& packageId) const = 0;
    virtual std::string VersionName(const std::string& packageId) const = 0;
    virtual bool CanLaunch(const std::string& packageId) const = 0;
};

/// This program as the system sees it.
class ApplicationContext {
public:
    virtual ~ApplicationContext() = default;
    virtual std::string packageName() const = 0;
    /// Stays the same for this program on this device, also when it is installed again. May be empty.
    virtual std::string secureDeviceId() const = 0;
};

/// The running program's way to the system's services.
class Activity {
public:
    virtual ~Activity() = default;
    virtual const PackageManager& packageManager() const = 0;
    virtual const ApplicationContext& applicationContext() const = 0;
};

/// The machine that the program runs on. It is a `DesktopDevice` unless another was installed. Main thread only.
class HostDevice {
public:
    enum class Platform {
        Editor,
        Android,
        IOS,
        Windows,
        MacOS,
        Linux,
        PlayStation4,
        XboxOne,
        Switch,
        WebGL,
        TvOS,
        WindowsStore,
        Other,
    };

    /// As the system spells them; either may be empty.
    struct Locale {
        std::string language;
        std::string country;
    };

    using AdvertisingIdHandler = Delegate<void(const std::string& id, bool trackingEnabled)>;

    static HostDevice& current();
    static void Install(std::unique_ptr<HostDevice> device);

    virtual ~HostDevice() = default;

    virtual Platform platform() const = 0;
    /// The hardware's name, and the name that its owner gave it.
    virtual std::string model() const = 0;
    virtual std::string name() const = 0;

    virtual Locale locale() const = 0;
    /// Such as "Europe/Madrid". Throws when it cannot be told.
    virtual std::string timeZoneId() const = 0;

    /// Answers later. False, and no answer, on a device that has no such id.
    virtual bool RequestAdvertisingId(AdvertisingIdHandler handler) = 0;

    virtual const Activity& activity() const = 0;
};
ENGINE_ENUM(HostDevice::Platform, Editor, Android, IOS, Windows, MacOS, Linux, PlayStation4, XboxOne, Switch, WebGL,
            TvOS, WindowsStore, Other)

} // namespace Engine
