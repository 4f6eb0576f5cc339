/*
 * Opens a regular file read-only under a non-blocking shared flock, and reads it whole into a byte
 * string. The constructor either leaves fd_ open and locked or throws through fail, so readAll and
 * readSome can rely on a live descriptor. The destructor closes it, which also releases the lock.
 */
#include "SharedReadFile.h"

#include "platform/core/Exception.h"
#include "platform/core/PrefaultMemory.h"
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
    // The descriptor is closed before throwing so it does not leak; LOCK_NB makes a file that
    // another holds exclusively fail at once instead of waiting.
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

size_t SharedReadFile::readSome(char* into, size_t size)
{
    for (;;) {
        // An interrupted read is retried; any other error is reported as 0, like the end of the
        // file, so every loop that calls this simply stops.
        const ssize_t n = ::read(fd_, into, size);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

std::string SharedReadFile::readAll()
{
    struct stat info {};
    // The size only sizes the buffer: if fstat fails it is 0, and the whole content then arrives
    // through the second loop below.
    const size_t size = ::fstat(fd_, &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
    std::string content;
    content.reserve(size);
    prefaultMemory(content.data(), size);
    content.resize(size);
    size_t got = 0;
    // A read may return fewer bytes than asked, so the loop keeps going until the buffer is full
    // or a read yields nothing.
    while (got < content.size()) {
        const size_t n = readSome(content.data() + got, content.size() - got);
        if (n == 0)
            break;
        got += n;
    }
    // A short read, from a file that shrank or a read error, trims the string to the bytes
    // actually read.
    content.resize(got);
    char more[1 << 16];   // what the file gained since its size was taken
    while (const size_t n = readSome(more, sizeof more))
        content.append(more, n);
    return content;
}

} // namespace platform
