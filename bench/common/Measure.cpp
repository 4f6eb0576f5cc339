/*
 * Linux-only timing and memory helpers. Wall time comes from a steady clock, and resident memory
 * is read from /proc/self/status. The peak is reset by writing to /proc/self/clear_refs, which
 * must come before the work being measured. A file is read into newly mapped anonymous memory so
 * that every read pays for fresh pages.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {
namespace {

// The prefix test finds "field:". stoll skips the spaces and stops at " kB". A missing field gives
// 0.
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
    // A steady clock does not jump when the system time is changed.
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
    // Fresh pages every time, as a process that starts to read a file has; memory that the
    // allocator kept from a last read would spare the faults.
    void* mapped = size ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : nullptr;
    auto* bytes = static_cast<char*>(mapped == MAP_FAILED ? nullptr : mapped);
    size_t got = 0;
    while (bytes && got < size) {
        const ssize_t n = ::read(fd, bytes + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // Counts only the bytes actually read, if read stopped early.
    const long long lines = bytes ? std::count(bytes, bytes + got, '\n') : 0;
    if (bytes)
        ::munmap(bytes, size);
    return lines;
}

} // namespace bench
