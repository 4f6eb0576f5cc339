/*
 * Checks resolveDrivePath and FileExists against drive mappings stored as text values under
 * System\DriveMap in the machine registry. With no mapping, C: stands for the root folder and
 * other drives are left alone. A mapping replaces the drive with its folder and turns backslashes
 * into slashes. Mappings that are not text, or are empty, are ignored, and lookups leave no store
 * behind.
 */
#include "common/RegistryTestSupport.h"
#include "platform/files/DriveMap.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class DriveMap : public testing_env::CleanRegistry {
protected:
    // Writes one mapping, creating the key when it is absent.
    static void mapDrive(const QString& name, const QString& folder)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("System\\DriveMap", true));
        registry.WriteString(name, folder);
    }
};

struct Resolution {
    const char* path;
    const char* resolved; // "$" stands for the folder C: is mapped to, where it is
};

// Names each parameterised case by its path in the test output.
void PrintTo(const Resolution& c, std::ostream* out) { *out << c.path; }

class UnmappedDrive : public DriveMap, public ::testing::WithParamInterface<Resolution> {};

TEST_P(UnmappedDrive, CIsTheRootFolderAndOthersStayAsTheyAre)
{
    EXPECT_EQ(resolveDrivePath(GetParam().path), GetParam().resolved);
}

// A drive letter must open the path and be followed by a separator or nothing. Lower-case c counts
// as C:.
INSTANTIATE_TEST_SUITE_P(Paths, UnmappedDrive, ::testing::Values(
    Resolution{"C:", "/"},
    Resolution{"C:\\", "/"},
    Resolution{"C:/", "/"},
    Resolution{"C:\\Config.sys", "/Config.sys"},
    Resolution{"c:\\Windows\\System32\\x.ini", "/Windows/System32/x.ini"},
    Resolution{"D:\\Data\\a.txt", "D:\\Data\\a.txt"},
    Resolution{"D:", "D:"},
    Resolution{"C:relative.txt", "C:relative.txt"},
    Resolution{"/home/user/C:\\x", "/home/user/C:\\x"},
    Resolution{"notes.txt", "notes.txt"},
    Resolution{"", ""}));

class MappedDrive : public DriveMap, public ::testing::WithParamInterface<Resolution> {};

TEST_P(MappedDrive, ResolvesBelowItsFolder)
{
    const QString folder = testing_env::config().scratchDir() + "/drive-c";
    // The folder's trailing slash is not doubled: C:\Config.sys gives $/Config.sys.
    mapDrive("C:", folder + "/");
    // A drive name stored in lower case still maps E:.
    mapDrive("e:", "/mnt/e");
    EXPECT_EQ(resolveDrivePath(GetParam().path), QString(GetParam().resolved).replace("$", folder));
}

INSTANTIATE_TEST_SUITE_P(Paths, MappedDrive, ::testing::Values(
    Resolution{"C:", "$"},
    Resolution{"c:\\", "$"},
    Resolution{"C:/", "$"},
    Resolution{"C:\\Config.sys", "$/Config.sys"},
    Resolution{"C:\\Dos\\Autoexec.bat", "$/Dos/Autoexec.bat"},
    Resolution{"E:\\Data", "/mnt/e/Data"},
    Resolution{"D:\\Data", "D:\\Data"}));

TEST_F(DriveMap, AMappingThatIsNotTextIsIgnored)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey("System\\DriveMap", true));
    // A number and an empty string are both passed over, and C: falls back to the root.
    registry.WriteInteger("C:", 5);
    registry.WriteString("D:", "");
    EXPECT_EQ(resolveDrivePath("C:\\Config.sys"), "/Config.sys");
    EXPECT_EQ(resolveDrivePath("D:\\x"), "D:\\x");
}

TEST_F(DriveMap, ResolvingCreatesNoRegistryStore)
{
    resolveDrivePath("C:\\Config.sys");
    // Reading a mapping must not create the store file when none exists.
    EXPECT_FALSE(QFileInfo::exists(testing_env::registryStorePath(HKEY_LOCAL_MACHINE)));
}

TEST_F(DriveMap, FileExistsOnlyForRegularFiles)
{
    const QString folder = testing_env::config().scratchDir() + "/drive-c";
    mapDrive("C:", folder);
    testing_env::writeScratchFile("drive-c/Config.sys", "FILES=40\r\n");
    QDir().mkpath(folder + "/Dos");
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"C:\\Config.sys", true},
        {"c:\\CONFIG.SYS", true},
        {"C:\\Autoexec.bat", false},
        {"C:\\Dos", false},
        {"C:", false},
        {"", false},
    };
    // The file is found whatever the case of its name, while a folder and a bare drive are not
    // files.
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
    // A native path is checked as given.
    EXPECT_TRUE(FileExists(folder + "/Config.sys"));
}

} // namespace
