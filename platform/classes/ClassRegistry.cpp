/*
 * Keeps one process-wide hash from lowercased class names to class descriptions, so every lookup
 * ignores case.
 */
#include "ClassRegistry.h"

#include "platform/core/Exception.h"

#include <QHash>

namespace platform {
namespace {

QHash<QString, const ComponentClass*>& registered()
{
    static QHash<QString, const ComponentClass*> classes;
    return classes;
}

} // namespace

void RegisterClass(const ComponentClass& componentClass)
{
    // The walk ends at the root or at the first name already present; a second class with a
    // registered name is never added.
    for (const ComponentClass* each = &componentClass; each && !GetClass(each->ClassName); each = each->ClassParent)
        registered().insert(each->ClassName.toLower(), each);
}

const ComponentClass* GetClass(const QString& className)
{
    return registered().value(className.toLower());
}

const ComponentClass& FindClass(const QString& className)
{
    const ComponentClass* found = GetClass(className);
    if (!found)
        throw EClassNotFound(QString("Class %1 not found").arg(className));
    return *found;
}

} // namespace platform
