/*
 * Runs the commands the README gives for mapping drive C: to a folder, with its paths swapped for
 * the test's machine configuration folder and a scratch folder. It then checks that file lookups
 * through the registry store reach that folder. The commands are read straight from the README, so
 * a change there is tested the way a user would run it.
 */
#include "common/RegistryTestSupport.h"
#include "platform/files/DriveMap.h"
#include "platform/registry/TRegistry.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The commands the README gives for mapping C: to a folder: the indented block after its
// heading, as a user copies it.
QString readmeCommands()
{
    // If the README cannot be read, the result is empty and the caller's check fails.
    QFile readme(FIXTURES_DIR "/../../README.md");
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    QStringList commands;
    bool inSection = false;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split('\n')) {
        // Each heading decides whether the lines after it belong to the section. The first
        // unindented line after the commands ends the section.
        if (line.startsWith('#'))
            inSection = line.contains("Mapping drive C: to a folder");
        else if (inSection && line.startsWith("    "))
            commands << line.mid(4);
        else if (inSection && !commands.isEmpty())
            break;
    }
    return commands.join('\n') + '\n';
}

// Runs the README's commands with the test's machine folder and the given folder for C:.
void runReadmeCommands(const QString& folder)
{
    QString script = readmeCommands();
    // Both paths must occur in the script so that the replacements below take effect.
    ASSERT_TRUE(script.contains("/etc/xdg/registry") && script.contains("/srv/dos-c")) << script.toStdString();
    script.replace("/etc/xdg", testing_env::config().machineConfigDir()).replace("/srv/dos-c", folder);
    QProcess shell;
    // The -e and pipefail flags stop at the first failing command, and -u stops at an unset
    // variable, so a broken README step shows as a nonzero exit.
    shell.start("bash", {"-euo", "pipefail", "-c", script});
    ASSERT_TRUE(shell.waitForFinished(30000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

class ReadmeDriveMap : public testing_env::CleanRegistry {
protected:
    void SetUp() override
    {
        CleanRegistry::SetUp();
        testing_env::writeScratchFile("dos-c/AUTOEXEC.BAT", "REM\r\n");
        testing_env::writeScratchFile("dos-d/Config.sys", "FILES=40\r\n");
    }
    const QString dosC = testing_env::config().scratchDir() + "/dos-c";
    const QString dosD = testing_env::config().scratchDir() + "/dos-d";
};

TEST_F(ReadmeDriveMap, CommandsMakeAStoreThatMapsDriveC)
{
    runReadmeCommands(dosC);
    EXPECT_TRUE(FileExists("C:\\Autoexec.bat"));
    // The name matches regardless of case and resolves to the file as it is spelled on disk.
    EXPECT_EQ(resolveDrivePath("C:\\Autoexec.bat"), dosC + "/AUTOEXEC.BAT");

    // Run again, they change the mapping.
    runReadmeCommands(dosD);
    EXPECT_FALSE(FileExists("C:\\Autoexec.bat"));
    EXPECT_EQ(resolveDrivePath("C:\\Config.sys"), dosD + "/Config.sys");
}

TEST_F(ReadmeDriveMap, CommandsAddTheMappingToAStoreInUse)
{
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // An entry already in the store, which the commands must keep.
        ASSERT_TRUE(registry.OpenKey("System\\Setup", true));
        registry.WriteString("Owner", "Practice");
    }
    runReadmeCommands(dosC);
    EXPECT_TRUE(FileExists("C:\\Autoexec.bat"));

    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey("\\System\\Setup", false));
    EXPECT_EQ(registry.ReadString("Owner"), "Practice");
    ASSERT_TRUE(registry.OpenKey("\\System\\DriveMap", false));
    EXPECT_EQ(registry.GetValueNames(), QStringList{"C:"});
    registry.WriteString("D:", "/mnt/d");
    // A mapping added afterwards is read by the next lookup.
    EXPECT_EQ(resolveDrivePath("D:\\x"), "/mnt/d/x");
}

} // namespace
