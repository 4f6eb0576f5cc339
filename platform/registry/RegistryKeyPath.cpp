/*
 * Splits and joins backslash key paths, dropping empty segments, and case-folds names so matches
 * ignore case.
 */
#include "RegistryKeyPath.h"

namespace platform {

QStringList keyPathSegments(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts);
}

QString joinKeyPath(const QStringList& segments)
{
    return segments.join(u'\\');
}

QString foldedRegistryName(const QString& name)
{
    return name.toCaseFolded();
}

} // namespace platform
