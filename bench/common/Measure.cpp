#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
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

long long readAndCountLines(const char* path)
{
    const int fd = ::open(path, O_RDONLY);
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<size_t>(info.st_size);
    const std::unique_ptr<char[]> bytes(new char[size]);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.get() + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return std::count(bytes.get(), bytes.get() + got, '\n');
}

} // namespace bench
