/*
 * Implements the registry class over one RegistryStore per root. OpenKey finds or creates a key
 * and keeps it together with the store it came from; the value calls then read or write that key's
 * rows. Writes turn texts and integers into bytes and raise ERegistryException on any refusal.
 */
#include "TRegistry.h"

#include "platform/registry/RegistryData.h"
#include "platform/registry/RegistryKeyPath.h"
#include "platform/registry/RegistryLocation.h"
#include "platform/registry/RegistryStore.h"

#include <optional>

namespace platform {
namespace {

// Fills %1 of the format with the name and throws, so callers need no return after it.
[[noreturn]] void raise(const char* format, const QString& name)
{
    throw ERegistryException(QString::fromLatin1(format).arg(name));
}

bool isText(RegDataType type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

} // namespace

// OpenKey sets key and store together and CloseKey clears both, so store is non-null whenever key
// is.
struct TRegistry::Impl {
    RegAccess access;
    HKEY root = HKEY_CURRENT_USER;
    std::unique_ptr<RegistryStore> store;
    std::optional<StoredKey> key;

    // The path from the root that a path given to the class names.
    QStringList segmentsOf(const QString& path) const
    {
        QStringList segments = keyPathSegments(path);
        // Example: with Software\App open, "Prefs" names Software\App\Prefs, while "\Prefs" names
        // Prefs under the root.
        if (key && !path.startsWith(u'\\'))
            segments = keyPathSegments(key->path) + segments;
        return segments;
    }

    // The store a path is looked up in: the open key's, or the root's as the environment
    // names it now.
    std::unique_ptr<RegistryStore> storeFor(const QString& path) const
    {
        // A null result tells the caller to use the open key's store instead of a new one.
        if (key && !path.startsWith(u'\\'))
            return nullptr;
        return std::make_unique<RegistryStore>(registryStoreFile(root));
    }

    std::optional<StoredValue> value(const QString& name) const
    {
        return key ? store->value(key->id, name) : std::nullopt;
    }

    void write(const QString& name, RegDataType type, const std::optional<QByteArray>& data)
    {
        // Instances opened with KEY_READ are refused before the store is asked; missing data means
        // text with a lone surrogate.
        if (!data || !key || access != KEY_ALL_ACCESS || !store->setValue(key->id, name, type, *data))
            raise("Failed to set data for '%1'", name);
    }
};

TRegistry::TRegistry(RegAccess access) : d(std::make_unique<Impl>())
{
    d->access = access;
}

TRegistry::~TRegistry() = default;

HKEY TRegistry::RootKey() const
{
    return d->root;
}

void TRegistry::SetRootKey(HKEY root)
{
    CloseKey();
    d->root = root;
}

RegAccess TRegistry::Access() const
{
    return d->access;
}

bool TRegistry::OpenKey(const QString& path, bool canCreate)
{
    // A fresh store is kept only on success; until then d->key and d->store stay untouched, which
    // keeps the previous key when the open fails.
    std::unique_ptr<RegistryStore> fresh = d->storeFor(path);
    RegistryStore& store = fresh ? *fresh : *d->store;
    const QStringList segments = d->segmentsOf(path);
    std::optional<StoredKey> key = store.findKey(segments);
    if (!key && canCreate)
        key = store.createKey(segments, RegistryStore::Creation::User);
    if (!key)
        return false;
    // writable() may create the store file and schema here, even when the key was only found.
    if (d->access == KEY_ALL_ACCESS && (key->readOnly || !store.writable()))
        return false;
    d->key = std::move(key);
    if (fresh)
        d->store = std::move(fresh);
    return true;
}

void TRegistry::CloseKey()
{
    d->key.reset();
    d->store.reset();
}

bool TRegistry::HasCurrentKey() const
{
    return d->key.has_value();
}

QString TRegistry::CurrentPath() const
{
    return d->key ? d->key->path : QString();
}

bool TRegistry::KeyExists(const QString& path)
{
    std::unique_ptr<RegistryStore> fresh = d->storeFor(path);
    RegistryStore& store = fresh ? *fresh : *d->store;
    return store.findKey(d->segmentsOf(path)).has_value();
}

bool TRegistry::ValueExists(const QString& name)
{
    return d->value(name).has_value();
}

bool TRegistry::GetDataInfo(const QString& name, TRegDataInfo& info)
{
    const std::optional<StoredValue> value = d->value(name);
    // A missing value also resets info to its defaults.
    info = value ? TRegDataInfo{value->type, int(value->data.size())} : TRegDataInfo{};
    return value.has_value();
}

QStringList TRegistry::GetValueNames()
{
    return d->key ? d->store->valueNames(d->key->id) : QStringList();
}

QString TRegistry::ReadString(const QString& name)
{
    const std::optional<StoredValue> value = d->value(name);
    // Empty data returns an empty string before the type is checked, so an empty value of any type
    // reads as empty.
    if (!value || value->data.isEmpty())
        return QString();
    if (!isText(value->type))
        raise("Invalid data type for '%1'", name);
    return decodeRegistryText(value->data);
}

int32_t TRegistry::ReadInteger(const QString& name)
{
    const std::optional<StoredValue> value = d->value(name);
    if (!value)
        raise("Failed to get data for '%1'", name);
    // The size check keeps decodeRegistryInteger from reading past shorter data.
    if (value->type != REG_DWORD || value->data.size() != 4)
        raise("Invalid data type for '%1'", name);
    return decodeRegistryInteger(value->data);
}

QByteArray TRegistry::ReadData(const QString& name, RegDataType* type)
{
    const std::optional<StoredValue> value = d->value(name);
    if (!value)
        raise("Failed to get data for '%1'", name);
    if (type)
        *type = value->type;
    return value->data;
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    d->write(name, REG_SZ, encodeRegistryText(value));
}

void TRegistry::WriteExpandString(const QString& name, const QString& value)
{
    d->write(name, REG_EXPAND_SZ, encodeRegistryText(value));
}

void TRegistry::WriteInteger(const QString& name, int32_t value)
{
    d->write(name, REG_DWORD, encodeRegistryInteger(value));
}

void TRegistry::WriteData(const QString& name, RegDataType type, const QByteArray& data)
{
    d->write(name, type, data);
}

} // namespace platform
