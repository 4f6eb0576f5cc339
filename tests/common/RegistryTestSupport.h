#pragma once

#include "common/QtPrinters.h"

#include "TestEnvironment.h"
#include "platform/registry/TRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testing_env {

// Where the store of a root must be, given the folders the test main set up.
inline QString registryStorePath(platform::HKEY root)
{
    return root == platform::HKEY_LOCAL_MACHINE
        ? config().machineConfigDir() + "/registry/HKEY_LOCAL_MACHINE.db"
        : config().userConfigDir() + "/registry/HKEY_CURRENT_USER.db";
}

// Each test starts from an empty registry, also when one process runs them all.
inline void removeRegistryStores()
{
    QDir(config().userConfigDir() + "/registry").removeRecursively();
    QDir(config().machineConfigDir() + "/registry").removeRecursively();
}

class CleanRegistry : public ::testing::Test {
protected:
    void SetUp() override { removeRegistryStores(); }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable (or unsets it, given nullopt) for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QString>& value)
        : name_(name), old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value ? std::optional(value->toUtf8()) : std::nullopt);
    }
    ~ScopedEnvironment() { set(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

// Makes a file or folder one this process cannot write while the object lives. Permission
// bits do not stop root, so then the immutable attribute is set as well; active() tells
// whether the file system allowed either.
class WriteProtection {
public:
    explicit WriteProtection(QString path) : path_(std::move(path)), permissions_(QFile::permissions(path_))
    {
        QFile::setPermissions(path_, permissions_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
        if (writable())
            immutable_ = setImmutable(true);
    }
    ~WriteProtection()
    {
        if (immutable_)
            setImmutable(false);
        QFile::setPermissions(path_, permissions_);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    bool active() const { return !writable(); }

private:
    bool writable() const { return ::access(QFile::encodeName(path_).constData(), W_OK) == 0; }
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QString path_;
    QFile::Permissions permissions_;
    bool immutable_ = false;
};

} // namespace testing_env
