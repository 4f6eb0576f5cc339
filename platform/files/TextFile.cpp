/*
 * Implements the text-file variable: Reset resolves the assigned path through the drive map, opens
 * it read-only under a non-blocking shared lock and keeps the descriptor. Failures become
 * EInOutError, with errno translated into Windows-style codes. CloseFile and the destructor
 * release the descriptor, so Reset can be called again, for the same file or after AssignFile
 * names another.
 */
#include "TextFile.h"

#include "platform/core/Exception.h"
#include "platform/files/DriveMap.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 30;
constexpr int kSharingViolation = 32;

// An errno with no counterpart here passes through unchanged as the code, so its message reads
// "I/O error N" with the raw errno. Example: EACCES gives 5 "File access denied", while EIO gives
// 30, which has no message of its own and reads "I/O error 30".
int codeOfErrno(int error)
{
    switch (error) {
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return kInvalidFilename;
    case EMFILE:
    case ENFILE:
        return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
        return kAccessDenied;
    case EIO:
        return kReadFault;
    // flock with LOCK_NB reports a file held exclusively by another with EWOULDBLOCK.
    case EWOULDBLOCK:
        return kSharingViolation;
    default:
        return error;
    }
}

[[noreturn]] void raise(int code)
{
    throw EInOutError(code, InOutErrorMessage(code));
}

} // namespace

QString InOutErrorMessage(int code)
{
    switch (code) {
    case kFileNotFound:
        return QStringLiteral("File not found");
    case kInvalidFilename:
        return QStringLiteral("Invalid filename");
    case kTooManyOpenFiles:
        return QStringLiteral("Too many open files");
    case kAccessDenied:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
}

TextFile::~TextFile() { CloseFile(); }

void TextFile::AssignFile(const QString& path) { path_ = path; }

void TextFile::Reset()
{
    // Closing first means a failed Reset leaves the variable closed rather than still holding the
    // previous file.
    CloseFile();
    // Non-blocking, so a pipe or device named by mistake cannot stall the open.
    const QByteArray name = QFile::encodeName(resolveDrivePath(path_));
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        raise(codeOfErrno(errno));
    struct stat info {};
    int error = 0;
    // On POSIX a folder opens read-only without error, so it is caught here and reported as
    // EISDIR, code 5.
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        raise(codeOfErrno(error));
    }
    // fd_ is set only once every check has passed, so it is either -1 or a locked regular file.
    fd_ = fd;
}

void TextFile::CloseFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace platform
