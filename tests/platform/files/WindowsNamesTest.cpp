/*
 * Tests that findWindowsName finds a name in a real folder whatever its letter case, and that
 * resolveDrivePath and FileExists do the same for drive paths mapped through the registry. Each
 * parameterised case builds its own scratch folder from its file list. It then looks the name up
 * twice, with and without a trailing slash on the folder, and expects the same result both times.
 * DriveC writes a drive mapping under HKEY_LOCAL_MACHINE before any lookup, and the CleanRegistry
 * fixture is what keeps that mapping from reaching other tests.
 */
#include "common/RegistryTestSupport.h"
#include "platform/files/DriveMap.h"
#include "platform/files/WindowsNames.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One lookup scenario. what also names the scratch folder and, with spaces turned into
// underscores, the generated test, so it must differ between cases.
struct NameCase {
    const char* what;
    QStringList files;   // made in a fresh folder; a trailing "/" makes a folder
    const char* name;
    const char* found;   // relative to the folder
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }

class WindowsNames : public testing_env::CleanRegistry, public ::testing::WithParamInterface<NameCase> {
protected:
    // A folder of its own for each case, with the case's files.
    QString makeFolder()
    {
        // The replace runs on the whole path, scratch directory included, so "lower case" yields a
        // folder ending in names-lower-case.
        const QString folder = QString("%1/names-%2").arg(testing_env::config().scratchDir(), GetParam().what).replace(' ', '-');
        // Clearing first drops files left by an earlier run, which would add spellings and could
        // change which match wins.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& file : GetParam().files) {
            // A trailing slash makes a folder. Otherwise, opening for writing creates an empty
            // file, which closes when the temporary QFile is destroyed.
            if (file.endsWith('/'))
                QDir().mkpath(folder + "/" + file);
            else
                QFile(folder + "/" + file).open(QIODevice::WriteOnly);
        }
        return folder;
    }
};

TEST_P(WindowsNames, AreFoundWhateverTheirCase)
{
    const QString folder = makeFolder();
    EXPECT_EQ(findWindowsName(folder, GetParam().name), folder + "/" + GetParam().found);
    // A trailing slash on the folder must not produce a doubled separator in the result.
    EXPECT_EQ(findWindowsName(folder + "/", GetParam().name), folder + "/" + GetParam().found);
}

// The cases spell out the rules. An exact spelling beats every other spelling. Without one, the
// first in name order wins, so CONFIG.sys is expected ahead of config.SYS. With no match at all,
// the given name comes back unchanged, joined to the folder.
INSTANTIATE_TEST_SUITE_P(Folders, WindowsNames, ::testing::Values(
    NameCase{"exact", {"Quorl.exe"}, "Quorl.exe", "Quorl.exe"},
    NameCase{"lower case", {"quorl.exe"}, "Quorl.exe", "quorl.exe"},
    NameCase{"capitals", {"AUTOEXEC.BAT"}, "Autoexec.bat", "AUTOEXEC.BAT"},
    NameCase{"exact spelling wins", {"CONFIG.SYS", "Config.sys", "config.sys"}, "Config.sys", "Config.sys"},
    NameCase{"first in name order without the exact", {"config.SYS", "CONFIG.sys"}, "Config.sys", "CONFIG.sys"},
    NameCase{"folder", {"dos/"}, "DOS", "dos"},
    NameCase{"none", {"Quorl.exe.bak", "Quorl"}, "Quorl.exe", "Quorl.exe"},
    NameCase{"empty folder", {}, "QZ.exe", "QZ.exe"}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

class DriveC : public testing_env::CleanRegistry {};

// The names after the drive are Windows names; the folder C: maps to and every path the user
// gives are taken as they are.
TEST_F(DriveC, NamesAfterTheDriveMatchWhateverTheirCase)
{
    // The mapped folder keeps this exact spelling; a later check shows that a differently cased
    // folder name is not matched.
    const QString folder = testing_env::config().scratchDir() + "/Drive-C";
    testing_env::writeScratchFile("Drive-C/AUTOEXEC.BAT", "REM\r\n");
    testing_env::writeScratchFile("Drive-C/DOS/Setup.ini", "[x]\r\n");
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("System\\DriveMap", true));
        // The value name is the drive with its colon, and the data is the host folder the drive
        // maps to.
        registry.WriteString("C:", folder);
    }
    EXPECT_TRUE(FileExists("C:\\Autoexec.bat"));
    EXPECT_EQ(resolveDrivePath("C:\\Autoexec.bat"), folder + "/AUTOEXEC.BAT");
    EXPECT_EQ(resolveDrivePath("c:\\dos\\SETUP.INI"), folder + "/DOS/Setup.ini");
    // Segments that exist take their spelling on disk (DOS), and the part that does not exist
    // keeps the spelling given.
    EXPECT_EQ(resolveDrivePath("C:\\Dos\\Missing\\X.txt"), folder + "/DOS/Missing/X.txt");
    // A plain host path is taken as given, so a file name in a different case does not match.
    EXPECT_FALSE(FileExists(folder + "/Autoexec.bat"));
    EXPECT_FALSE(FileExists(testing_env::config().scratchDir() + "/drive-c/AUTOEXEC.BAT"));
    // When the folder does not exist, the name is joined on unchanged.
    EXPECT_EQ(findWindowsName(folder + "/Nowhere", "QZ.exe"), folder + "/Nowhere/QZ.exe");
}

} // namespace
