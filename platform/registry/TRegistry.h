#pragma once

#include "platform/core/Exception.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

enum RegAccess : uint32_t { KEY_READ = 0x20019, KEY_ALL_ACCESS = 0xF003F };

enum RegDataType : uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_MULTI_SZ = 7,
};

struct TRegDataInfo {
    RegDataType RegData = REG_NONE;
    int DataSize = 0;   // bytes
};

// "Failed to set data for '%s'", "Invalid data type for '%s'", ...
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// The registry class: a typed, hierarchical per-user (and per-machine) store. Key and value
// names ignore case. One instance opens at most one key at a time; destroying it closes it.
class TRegistry {
public:
    explicit TRegistry(RegAccess access = KEY_ALL_ACCESS);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const;
    void SetRootKey(HKEY root);   // closes an open key
    RegAccess Access() const;

    // A path with a leading "\" runs from the root; otherwise from the open key, if any.
    // False when the key is missing (and not created) or the access asked for is refused.
    bool OpenKey(const QString& path, bool canCreate);
    void CloseKey();
    bool HasCurrentKey() const;
    QString CurrentPath() const;
    bool KeyExists(const QString& path);

    bool ValueExists(const QString& name);
    bool GetDataInfo(const QString& name, TRegDataInfo& info);

    // Text up to its first zero character; raises "Invalid data type for '%s'" for other types.
    QString ReadString(const QString& name);
    // Raises "Invalid data type for '%s'" when not a REG_DWORD, "Failed to get data for '%s'"
    // when missing.
    int32_t ReadInteger(const QString& name);
    QByteArray ReadData(const QString& name, RegDataType* type = nullptr);

    // Each raises "Failed to set data for '%s'" when the write is refused.
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int32_t value);
    void WriteData(const QString& name, RegDataType type, const QByteArray& data);

    bool DeleteValue(const QString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Administration of the store beneath the registry class (setup tools and tests): a key the
// user may only read; subkeys created under it later inherit that.
void SetRegistryKeyReadOnly(HKEY root, const QString& path, bool readOnly);

} // namespace platform
