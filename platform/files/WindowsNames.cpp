/*
 * Resolves one path component inside a folder without regard to letter case, trying the exact
 * spelling before falling back to a directory listing.
 */
#include "WindowsNames.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString findWindowsName(const QString& folder, const QString& name)
{
    // An empty folder, or one already ending in "/", is used as it is, so folder "/" with name
    // "etc" gives "/etc" rather than "//etc".
    const QString base = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    // "." and ".." are returned at once, since the listing below leaves them out.
    if (QFileInfo::exists(base + name) || name == QLatin1String(".") || name == QLatin1String(".."))
        return base + name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return base + entry;
    return base + name;
}

} // namespace platform
