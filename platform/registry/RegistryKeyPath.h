#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The subkey names of a backslash-separated key path; empty segments (a leading "\",
// doubled or trailing backslashes) name nothing and are dropped.
QStringList keyPathSegments(const QString& path);

QString joinKeyPath(const QStringList& segments);

// Key and value names match whatever their case.
QString foldedRegistryName(const QString& name);

} // namespace platform
