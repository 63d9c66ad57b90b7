#include "tools/bench/Process.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace Process {
namespace {

/// A "Vm" line of /proc/self/status, which the kernel gives in KiB.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

} // namespace

double ResidentMiB() {
    return StatusMiB("VmRSS");
}

double PeakResidentMiB() {
    return StatusMiB("VmHWM");
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace Process
