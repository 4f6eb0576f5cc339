#pragma once

#include "platform/registry/TRegistry.h"

#include <QString>
#include <cstdint>

// Single-value registry access for the whole product. Each call opens its own registry
// object on the key (creating missing keys on the way), does its one read or write and
// releases it again. Key paths run from the root; a leading "\" changes nothing.

// The text of a REG_SZ or REG_EXPAND_SZ value; empty when the key cannot be opened, the value
// is missing or holds no data. Raises platform::ERegistryException "Invalid data type for
// '%s'" for a value of another type that holds data.
QString ReadRegString(platform::HKEY root, const QString& key, const QString& name);

// The value of a REG_DWORD; defaultValue on any failure. Never raises.
int32_t ReadRegInteger(platform::HKEY root, const QString& key, const QString& name, int32_t defaultValue);

// Store a REG_SZ / REG_DWORD, replacing a value of the same name whatever its type. Return
// true; a refused write raises platform::ERegistryException "Failed to set data for '%s'".
bool WriteRegString(platform::HKEY root, const QString& key, const QString& name, const QString& value);
bool WriteRegInteger(platform::HKEY root, const QString& key, const QString& name, int32_t value);

// Whether the writes above can open the key: true when it opens with full access, after
// creating it and missing keys above it as they would.
bool RegKeyWritable(platform::HKEY root, const QString& key);
