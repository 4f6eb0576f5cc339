#include "Measure.h"

#include <chrono>
#include <fstream>
#include <string>

namespace bench {
namespace {

long long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    return 0;
}

} // namespace

double secondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long long residentBytes() { return statusKilobytes("VmRSS") * 1024; }
long long peakResidentBytes() { return statusKilobytes("VmHWM") * 1024; }

void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
