/*
 * Creates one temporary root holding user, machine and scratch folders, and points XDG_CONFIG_HOME
 * and XDG_CONFIG_DIRS at the first two. Code that locates its configuration through these
 * variables therefore stays inside the root. config() builds the root once per process, and
 * writeScratchFile places test input below the scratch folder.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_env {

IsolatedConfig::IsolatedConfig()
{
    QDir(root_.path()).mkpath("user");
    QDir(root_.path()).mkpath("machine");
    QDir(root_.path()).mkpath("scratch");
    qputenv("XDG_CONFIG_HOME", userConfigDir().toUtf8());
    // XDG_CONFIG_DIRS holds this single folder, so no real system folder is searched.
    qputenv("XDG_CONFIG_DIRS", machineConfigDir().toUtf8());
}

QString IsolatedConfig::userConfigDir() const { return root_.path() + "/user"; }
QString IsolatedConfig::machineConfigDir() const { return root_.path() + "/machine"; }
QString IsolatedConfig::scratchDir() const { return root_.path() + "/scratch"; }

IsolatedConfig& config()
{
    static IsolatedConfig instance;
    return instance;
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = config().scratchDir() + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be written aborts the whole process, not just the current test.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(path));
    file.write(bytes);
    return path;
}

} // namespace testing_env
