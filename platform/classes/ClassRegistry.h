#pragma once

#include "ComponentClass.h"

#include <QString>

namespace platform {

// The register of classes that form loading finds by name; names compare without regard to
// case. Registering a class adds it and then each ancestor in turn, stopping at the first
// ancestor already registered. Registrations last until the program ends.
void RegisterClass(const ComponentClass& componentClass);

// nullptr when no class of that name is registered.
const ComponentClass* GetClass(const QString& className);

// Raises EClassNotFound "Class %s not found".
const ComponentClass& FindClass(const QString& className);

} // namespace platform
