/*
 * Checks how key paths are resolved within a root: spelling variants of one path, relative against
 * absolute paths, creation of the keys along a path, and the separate store each root keeps. Paths
 * that begin with a backslash run from the root and others run from the open key. Key and value
 * names match without regard to case but keep the spelling first stored. A TRegistry made without
 * SetRootKey works on HKEY_CURRENT_USER, as the tests that write there and read back with a
 * default object show.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegistryKeys : public testing_env::CleanRegistry {};

void writeText(HKEY root, const QString& path, const QString& name, const QString& text)
{
    TRegistry registry;
    registry.SetRootKey(root);
    ASSERT_TRUE(registry.OpenKey(path, true));
    registry.WriteString(name, text);
}

struct SameKey {
    const char* written;
    const char* read;
};

void PrintTo(const SameKey& c, std::ostream* out) { *out << c.written << " / " << c.read; }

class KeyPathSpelling : public RegistryKeys, public ::testing::WithParamInterface<SameKey> {};

// A leading backslash, doubled or trailing backslashes and a change of case all reach the key
// written, and CurrentPath gives it back with single separators and no leading backslash.
TEST_P(KeyPathSpelling, NamesTheSameKey)
{
    writeText(HKEY_CURRENT_USER, GetParam().written, "Current Practice", "/srv/practice");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(GetParam().read, false));
    EXPECT_EQ(registry.ReadString("CURRENT PRACTICE"), "/srv/practice");
    EXPECT_EQ(registry.CurrentPath(), "Software\\Corvanta");
}

INSTANTIATE_TEST_SUITE_P(Paths, KeyPathSpelling, ::testing::Values(
    SameKey{"\\Software\\Corvanta", "Software\\Corvanta"},
    SameKey{"Software\\Corvanta", "\\Software\\Corvanta"},
    SameKey{"Software\\Corvanta", "SOFTWARE\\corvanta"},
    SameKey{"Software\\\\Corvanta\\", "\\\\Software\\Corvanta"}));

// The second write reaches the first key and value under other spellings, so it replaces the font
// rather than adding a value; only the third write makes a new key, and so sets that key's
// spelling.
TEST_F(RegistryKeys, KeepTheSpellingFirstUsed)
{
    writeText(HKEY_CURRENT_USER, "Software\\Corvanta", "Font", "Arial");
    writeText(HKEY_CURRENT_USER, "SOFTWARE\\CORVANTA", "FONT", "Courier");
    writeText(HKEY_CURRENT_USER, "SOFTWARE\\CORVANTA\\Window Defaults", "State", "3");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("software\\corvanta\\WINDOW DEFAULTS", false));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Corvanta\\Window Defaults");
    ASSERT_TRUE(registry.OpenKey("\\software\\corvanta", false));
    EXPECT_EQ(registry.GetValueNames(), QStringList{"Font"});
    EXPECT_EQ(registry.ReadString("font"), "Courier");
}

TEST_F(RegistryKeys, RelativePathsRunFromTheOpenKey)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software", true));
    ASSERT_TRUE(registry.OpenKey("Corvanta\\Varnholt", true));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Corvanta\\Varnholt");
    EXPECT_TRUE(registry.KeyExists("\\Software\\Corvanta"));
    // Resolved from the open key, this names a subkey below it that was never made.
    EXPECT_FALSE(registry.KeyExists("Corvanta"));

    // A failed open leaves the key that was open before still current.
    EXPECT_FALSE(registry.OpenKey("Missing", false));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Corvanta\\Varnholt");

    ASSERT_TRUE(registry.OpenKey("\\Software", false));
    EXPECT_EQ(registry.CurrentPath(), "Software");
    // With no key open, a relative path runs from the root, where no key of that name was made.
    registry.CloseKey();
    EXPECT_FALSE(registry.HasCurrentKey());
    EXPECT_FALSE(registry.OpenKey("Corvanta", false));
}

TEST_F(RegistryKeys, CreationMakesEveryMissingKeyOnThePath)
{
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("A\\B\\C", false));
    EXPECT_FALSE(registry.KeyExists("A"));
    ASSERT_TRUE(registry.OpenKey("A\\B\\C", true));
    registry.CloseKey();
    for (const char* path : {"A", "A\\B", "A\\B\\C"})
        EXPECT_TRUE(registry.KeyExists(path)) << path;
    EXPECT_TRUE(registry.OpenKey("A\\B", false));
    EXPECT_TRUE(registry.GetValueNames().isEmpty());
}

TEST_F(RegistryKeys, RootsAreSeparateStores)
{
    writeText(HKEY_LOCAL_MACHINE, "System\\DriveMap", "C:", "/srv/c");
    TRegistry user;
    EXPECT_FALSE(user.KeyExists("System"));
    TRegistry machine(KEY_READ);
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey("System\\DriveMap", false));
    EXPECT_EQ(machine.ReadString("c:"), "/srv/c");
    EXPECT_TRUE(QFileInfo::exists(testing_env::registryStorePath(HKEY_LOCAL_MACHINE)));
    EXPECT_FALSE(QFileInfo::exists(testing_env::registryStorePath(HKEY_CURRENT_USER)));
}

TEST_F(RegistryKeys, ReadingWithoutCreationLeavesNoStoreBehind)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.OpenKey("System\\DriveMap", false));
    EXPECT_FALSE(QFileInfo::exists(testing_env::registryStorePath(HKEY_LOCAL_MACHINE)));
}

TEST_F(RegistryKeys, SetRootKeyClosesTheOpenKey)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software", true));
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.HasCurrentKey());
    EXPECT_EQ(registry.RootKey(), HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.KeyExists("Software"));
}

} // namespace
