/*
 * Answers questions about the machine from system files, `uname`, the environment and ICU, and
 * questions about the program itself from its settings. The class stores nothing, so each answer
 * is worked out anew when asked.
 */
#include "platform/services/DesktopDevice.h"

#include <sys/utsname.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/base/Config.h"
#include "platform/base/text/Text.h"
#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

namespace Engine {
namespace {

// A variable that is set but empty counts as unset.
std::string Environment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string DesktopDevice::model() const {
    const std::string product(Text::Trim(Files::Read("/sys/class/dmi/id/product_name").value_or("")));
    // Without a product name the processor architecture stands in, such as "x86_64".
    return product.empty() ? SystemNames().machine : product;
}

std::string DesktopDevice::name() const {
    return SystemNames().nodename;
}

HostDevice::Locale DesktopDevice::locale() const {
    // The innermost call is the last resort: LC_ALL wins over LC_MESSAGES, and that over LANG.
    const std::string setting = Environment("LC_ALL", Environment("LC_MESSAGES", Environment("LANG", "C")));
    const std::string tag = setting.substr(0, setting.find_first_of(".@")); // "de_AT.UTF-8@euro"
    if (tag == "C" || tag == "POSIX") return {"en", ""};
    const std::vector<std::string> parts = Text::Split(tag, "_");
    // "de_AT" gives "de" and "AT", and a bare "eo" gives "eo" with no country.
    return {parts.front(), parts.size() > 1 ? parts.back() : ""};
}

std::string DesktopDevice::timeZoneId() const {
    char16_t id[128];
    UErrorCode status = U_ZERO_ERROR;
    const int length = ucal_getHostTimeZone(id, std::size(id), &status);
    if (U_FAILURE(status)) throw std::runtime_error("The time zone is unknown");
    // The view takes its length from ICU, so the buffer needs no terminator.
    return Text::FromUtf16(std::u16string_view(id, length));
}

std::string DesktopDevice::Label(const std::string& packageId) const {
    return OwnSetting(packageId, "APP_NAME");
}

std::string DesktopDevice::VersionName(const std::string& packageId) const {
    return OwnSetting(packageId, "APP_VERSION");
}

bool DesktopDevice::CanLaunch(const std::string& packageId) const {
    if (packageId == packageName()) return true;
    // A slash would let the id lead to a file outside the applications folders.
    if (packageId.find('/') != packageId.npos) return false;
    const std::string folders = Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share") + ":" +
                                Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    // One match in any folder is enough: "org.game" is found as
    // "/usr/share/applications/org.game.desktop".
    return std::ranges::any_of(Text::Split(folders, ":"), [&](const std::string& folder) {
        return std::filesystem::is_regular_file(folder + "/applications/" + packageId + ".desktop");
    });
}

std::string DesktopDevice::packageName() const {
    return Config::Text("APP_ID");
}

std::string DesktopDevice::secureDeviceId() const {
    // The machine's own id is confidential, so each program gets a digest of it.
    const std::optional<std::string> machine = Files::Read("/etc/machine-id");
    // The package name goes into the digest, so two programs on one machine get different ids. The
    // 8 characters kept become 16 hex digits.
    return machine ? Crypto::Hex(Crypto::Sha256(packageName() + *machine).substr(0, 8)) : "";
}

std::string DesktopDevice::OwnSetting(const std::string& packageId, const char* key) const {
    if (packageId != packageName()) throw std::invalid_argument("Nothing is known about the package " + packageId);
    return Config::Text(key);
}

} // namespace Engine
