#pragma once

#include "platform/core/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// "Failed to set data for '%s'", "Invalid data type for '%s'", "Failed to get data for '%s'",
// with the value's name in place of %s.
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
    // Empty segments are ignored. With canCreate, missing keys on the path are created,
    // unless a key the user may only read (or a store the user cannot write) is in the
    // way. False when the key is missing (and not created) or the access asked for is
    // refused: KEY_ALL_ACCESS on a key the user may only read. A failed open keeps the
    // key that was open.
    bool OpenKey(const QString& path, bool canCreate);
    void CloseKey();
    bool HasCurrentKey() const;
    QString CurrentPath() const;
    bool KeyExists(const QString& path);

    bool ValueExists(const QString& name);
    bool GetDataInfo(const QString& name, TRegDataInfo& info);
    QStringList GetValueNames();

    // Text up to its first zero character; empty when there is no key, no such value or no
    // data. Raises "Invalid data type for '%s'" for data of another type.
    QString ReadString(const QString& name);
    // Raises "Invalid data type for '%s'" when not a 4-byte REG_DWORD, "Failed to get data
    // for '%s'" when missing.
    int32_t ReadInteger(const QString& name);
    // The stored bytes of any type; raises "Failed to get data for '%s'" when missing.
    QByteArray ReadData(const QString& name, RegDataType* type = nullptr);

    // Each raises "Failed to set data for '%s'" when the write is refused: no open key, the
    // key opened with KEY_READ, a key or store the user may only read, or a name or text with
    // a lone surrogate, which could not be stored without loss. Texts are stored as UTF-8
    // with one closing zero byte, integers as 4 bytes little-endian.
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int32_t value);
    void WriteData(const QString& name, RegDataType type, const QByteArray& data);

    // False when there was no such value or the key may not be written.
private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Administration of the store beneath the registry class (setup tools and tests): marks a
// key as one the user may only read, creating it (and keys above it) when missing; subkeys
// created under it later inherit the mark. False when the store cannot be written.
bool SetRegistryKeyReadOnly(HKEY root, const QString& path, bool readOnly);

} // namespace platform
