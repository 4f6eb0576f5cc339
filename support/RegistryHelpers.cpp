#include "RegistryHelpers.h"

using namespace platform;

namespace {

// Only reads of the machine's settings ask for less than full access, so a user key that
// may only be read behaves like a missing one.
RegAccess accessFor(HKEY root, bool reading)
{
    return reading && root == HKEY_LOCAL_MACHINE ? KEY_READ : KEY_ALL_ACCESS;
}

// A registry object on the key, opened (or created) if that is allowed; without an open key
// its reads find nothing and its writes are refused.
struct OpenedKey {
    TRegistry registry;

    OpenedKey(HKEY root, const QString& key, bool reading) : registry(accessFor(root, reading))
    {
        registry.SetRootKey(root);
        registry.OpenKey(key, true);
    }
};

} // namespace

QString ReadRegString(HKEY root, const QString& key, const QString& name)
{
    return OpenedKey(root, key, true).registry.ReadString(name);
}

int32_t ReadRegInteger(HKEY root, const QString& key, const QString& name, int32_t defaultValue)
{
    OpenedKey opened(root, key, true);
    try {
        return opened.registry.ReadInteger(name);
    } catch (const ERegistryException&) {
        return defaultValue;
    }
}

bool WriteRegString(HKEY root, const QString& key, const QString& name, const QString& value)
{
    OpenedKey(root, key, false).registry.WriteString(name, value);
    return true;
}

bool WriteRegInteger(HKEY root, const QString& key, const QString& name, int32_t value)
{
    OpenedKey(root, key, false).registry.WriteInteger(name, value);
    return true;
}

bool RegKeyWritable(HKEY root, const QString& key)
{
    return OpenedKey(root, key, false).registry.HasCurrentKey();
}
