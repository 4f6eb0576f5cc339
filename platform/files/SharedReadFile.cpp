#include "SharedReadFile.h"

#include "platform/core/Exception.h"
#include "platform/files/DriveMap.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SharedReadFile::SharedReadFile(const QString& path) : path_(path)
{
    // Non-blocking, so a pipe or device named by mistake cannot stall the open.
    fd_ = ::open(QFile::encodeName(resolveDrivePath(path)).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        fail();
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd_, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        fail();
    }
}

SharedReadFile::~SharedReadFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void SharedReadFile::fail() const
{
    throw EFOpenError(QStringLiteral("Cannot open file %1").arg(path_));
}

std::string SharedReadFile::readAll()
{
    std::string content;
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && info.st_size > 0)
        content.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got == 0)
            return content;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail();
        }
        content.append(buffer, static_cast<size_t>(got));
    }
}

} // namespace platform
