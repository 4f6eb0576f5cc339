/*
 * Picks the SQLite store file for a registry root from the XDG configuration folders, read from
 * the environment on each call; HKEY_LOCAL_MACHINE uses the machine folder, any other root the
 * user's.
 */
#include "RegistryLocation.h"

#include <QDir>

namespace platform {
namespace {

// Relative paths are invalid in the XDG variables and count as unset.
QString userConfigFolder()
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isAbsolutePath(folder) ? folder : QDir::homePath() + "/.config";
}

QString machineConfigFolder()
{
    // Example: "etc:/opt/xdg:/etc/xdg" skips the relative "etc" and yields /opt/xdg.
    const QStringList folders = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        if (QDir::isAbsolutePath(folder))
            return folder;
    return QStringLiteral("/etc/xdg");
}

} // namespace

QString registryStoreFile(HKEY root)
{
    if (root == HKEY_LOCAL_MACHINE)
        return machineConfigFolder() + "/registry/HKEY_LOCAL_MACHINE.db";
    return userConfigFolder() + "/registry/HKEY_CURRENT_USER.db";
}

} // namespace platform
