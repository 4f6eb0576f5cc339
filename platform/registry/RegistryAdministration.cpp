/*
 * Marks a key read-only or writable for a root, creating it and any missing keys above it as
 * administrator, so a read-only key above does not block creation.
 */
#include "platform/registry/RegistryKeyPath.h"
#include "platform/registry/RegistryLocation.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/TRegistry.h"

namespace platform {

bool SetRegistryKeyReadOnly(HKEY root, const QString& path, bool readOnly)
{
    RegistryStore store(registryStoreFile(root));
    const std::optional<StoredKey> key =
        store.createKey(keyPathSegments(path), RegistryStore::Creation::Administrator);
    return key && store.setReadOnly(key->id, readOnly);
}

} // namespace platform
