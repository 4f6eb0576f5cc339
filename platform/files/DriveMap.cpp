#include "DriveMap.h"

#include "platform/files/WindowsNames.h"
#include "platform/registry/TRegistry.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace platform {
namespace {

// The local folder a drive stands for, from the machine's drive map; empty when unmapped.
QString mappedFolder(const QString& drive)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey("System\\DriveMap", false))
        return {};
    TRegDataInfo info;
    if (!registry.GetDataInfo(drive, info) || (info.RegData != REG_SZ && info.RegData != REG_EXPAND_SZ))
        return {};
    return registry.ReadString(drive);
}

} // namespace

QString resolveDrivePath(const QString& path)
{
    static const QRegularExpression drivePath(QStringLiteral("^([A-Za-z]:)([\\\\/].*)?$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = drivePath.match(path);
    if (!match.hasMatch())
        return path;
    const QString drive = match.captured(1).toUpper();
    QString folder = mappedFolder(drive);
    if (folder.isEmpty()) {
        if (drive != QLatin1String("C:"))
            return path;
        folder = QStringLiteral("/");
    }
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    // The folder is a local path, taken as it is; the names below it are Windows names.
    static const QRegularExpression delimiter(QStringLiteral("[\\\\/]"));
    QString resolved = folder;
    for (const QString& name : match.captured(2).split(delimiter, Qt::SkipEmptyParts))
        resolved = findWindowsName(resolved, name);
    return resolved;
}

bool FileExists(const QString& name)
{
    return !name.isEmpty() && QFileInfo(resolveDrivePath(name)).isFile();
}

} // namespace platform
