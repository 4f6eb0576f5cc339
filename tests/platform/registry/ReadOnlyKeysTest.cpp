/*
 * Tests SetRegistryKeyReadOnly and read-only behaviour of the store as a whole. The parameterised
 * cases first make Locked\Inner and Open and mark Locked read-only. They then check, under both
 * the user and the machine root, whether OpenKey succeeds for the access asked and that no key is
 * ever created beneath Locked. The single tests cover reading and writing a marked key, marking a
 * key while it is open, inherited and cleared marks, and stores whose file or folder cannot be
 * written or whose folder cannot be made at all.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_env::registryStorePath;

namespace {

// ASSERT inside this void helper ends only the helper when the open fails; the calling test goes
// on.
void storeFont(HKEY root, const QString& path)
{
    TRegistry registry;
    registry.SetRootKey(root);
    ASSERT_TRUE(registry.OpenKey(path, true));
    registry.WriteString("Font", "Arial");
}

// What an open of a key finds, and whether it could write there.
struct OpenCase {
    const char* what;
    RegAccess access;
    const char* path;
    // canCreate is passed straight to OpenKey, and opens is the result expected from it.
    bool canCreate;
    bool opens;
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.what; }

// "Locked" may only be read; "Locked\Inner" lies beneath it; "Open" is an ordinary key.
constexpr OpenCase kOpenCases[] = {
    {"full_access_to_read_only_key", KEY_ALL_ACCESS, "Locked", false, false},
    {"full_access_with_creation", KEY_ALL_ACCESS, "Locked", true, false},
    {"read_access", KEY_READ, "Locked", false, true},
    {"read_access_with_creation", KEY_READ, "Locked", true, true},
    {"subkey_made_before_the_mark", KEY_ALL_ACCESS, "Locked\\Inner", false, true},
    {"creation_beneath_read_only_key", KEY_ALL_ACCESS, "Locked\\New\\Deeper", true, false},
    {"creation_beneath_it_with_read_access", KEY_READ, "Locked\\New", true, false},
    {"creation_elsewhere", KEY_ALL_ACCESS, "Open\\New", true, true},
};

class ReadOnlyKey : public testing_env::CleanRegistry,
                    public ::testing::WithParamInterface<std::tuple<HKEY, OpenCase>> {};

TEST_P(ReadOnlyKey, OpensOnlyForWhatTheUserMayDo)
{
    const auto [root, c] = GetParam();
    storeFont(root, "Locked\\Inner");
    storeFont(root, "Open");
    // The mark comes after both keys exist. Locked\Inner was therefore made before the mark and
    // still opens with full access.
    ASSERT_TRUE(SetRegistryKeyReadOnly(root, "Locked", true));

    TRegistry registry(c.access);
    registry.SetRootKey(root);
    // With full access a read-only key does not open even for creation, while KEY_READ opens it. A
    // path that would create a key under Locked fails whatever the access.
    EXPECT_EQ(registry.OpenKey(c.path, c.canCreate), c.opens);
    // A refused creation must leave nothing behind.
    EXPECT_FALSE(registry.KeyExists("\\Locked\\New"));
}

INSTANTIATE_TEST_SUITE_P(Opens, ReadOnlyKey,
    ::testing::Combine(::testing::Values(HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE), ::testing::ValuesIn(kOpenCases)),
    [](const auto& info) {
        // Each OpenCase runs under both roots, so the root prefix keeps the generated test names
        // apart.
        return std::string(std::get<0>(info.param) == HKEY_LOCAL_MACHINE ? "machine_" : "user_") + std::get<1>(info.param).what;
    });

class ReadOnlyKeys : public testing_env::CleanRegistry {};

TEST_F(ReadOnlyKeys, CanBeReadButNotWritten)
{
    storeFont(HKEY_CURRENT_USER, "Locked");
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked", true));
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKey("Locked", false));
    EXPECT_EQ(registry.ReadString("Font"), "Arial");
    // The refused write leaves the old value in place.
    EXPECT_THROW(registry.WriteString("Font", "Courier"), ERegistryException);
    EXPECT_EQ(registry.ReadString("Font"), "Arial");
}

TEST_F(ReadOnlyKeys, MarkedAfterOpeningRefusesTheNextWrite)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Locked", true));
    // The mark set after opening is still seen by the next write on the key already open.
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked", true));
    EXPECT_THROW(registry.WriteInteger("Size", 10), ERegistryException);
    EXPECT_FALSE(registry.ValueExists("Size"));
}

TEST_F(ReadOnlyKeys, SubkeysAnAdministratorCreatesInheritTheMark)
{
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked", true));
    // Marking Locked\Middle\Free makes the path. Middle inherits the mark from Locked, while Free
    // is cleared, so full access opens Free but not Middle.
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked\\Middle\\Free", false));
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("Locked\\Middle", false));
    EXPECT_TRUE(registry.OpenKey("Locked\\Middle\\Free", false));
}

TEST_F(ReadOnlyKeys, ClearingTheMarkAllowsWritingAgain)
{
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked", true));
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Locked", false));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Locked\\New", true));
    registry.WriteInteger("Size", 10);
    EXPECT_EQ(registry.ReadInteger("Size"), 10);
}

// The whole store behaves read-only: the user may read what is there and change nothing.
void expectStoreReadOnly(HKEY root)
{
    TRegistry reader(KEY_READ);
    reader.SetRootKey(root);
    ASSERT_TRUE(reader.OpenKey("Open", false));
    EXPECT_EQ(reader.ReadString("Font"), "Arial");
    // Reading works, but even KEY_READ cannot create a new key.
    EXPECT_FALSE(reader.OpenKey("\\Open\\New", true));

    TRegistry writer;
    writer.SetRootKey(root);
    EXPECT_FALSE(writer.OpenKey("Open", false));
    EXPECT_FALSE(writer.OpenKey("Open", true));
    // A full-access TRegistry can open nothing, the root included.
    EXPECT_FALSE(writer.OpenKey("", false));
    EXPECT_FALSE(writer.OpenKey("Other", true));
    EXPECT_FALSE(SetRegistryKeyReadOnly(root, "Open", true));
}

TEST_F(ReadOnlyKeys, AStoreFileTheUserCannotWriteMakesEveryKeyReadOnly)
{
    storeFont(HKEY_LOCAL_MACHINE, "Open");
    const QString file = registryStorePath(HKEY_LOCAL_MACHINE);
    const QByteArray before = testing_env::fileBytes(file);
    testing_env::WriteProtection protection(file);
    // active() reports whether the protection took effect; where it did not, the test is skipped.
    if (!protection.active())
        GTEST_SKIP() << "this file system lets the process write any file";
    expectStoreReadOnly(HKEY_LOCAL_MACHINE);
    // The protected store file must be left untouched.
    EXPECT_EQ(testing_env::fileBytes(file), before);
}

TEST_F(ReadOnlyKeys, AStoreFolderTheUserCannotWriteMakesEveryKeyReadOnly)
{
    storeFont(HKEY_LOCAL_MACHINE, "Open");
    testing_env::WriteProtection protection(QFileInfo(registryStorePath(HKEY_LOCAL_MACHINE)).absolutePath());
    if (!protection.active())
        GTEST_SKIP() << "this file system lets the process write any folder";
    expectStoreReadOnly(HKEY_LOCAL_MACHINE);
}

TEST_F(ReadOnlyKeys, AStoreThatCannotBeCreatedHasNoKeys)
{
    // A folder below a plain file can never be made, whoever runs the test.
    const QString blocker = testing_env::writeScratchFile("not-a-folder", "x");
    // For this scope, the configuration folder lies beneath a plain file, so the user store's
    // folder cannot be created.
    testing_env::ScopedEnvironment home("XDG_CONFIG_HOME", blocker + "/config");
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("", false));
    EXPECT_FALSE(registry.OpenKey("Software", true));
    EXPECT_THROW(registry.WriteString("Font", "Arial"), ERegistryException);
    TRegistry reader(KEY_READ);
    // With KEY_READ the root of the store that cannot exist still opens and reads as empty: a
    // missing value reads as an empty string.
    EXPECT_TRUE(reader.OpenKey("", false));
    EXPECT_EQ(reader.ReadString("Font"), "");
    EXPECT_FALSE(reader.OpenKey("Software", true));
    EXPECT_FALSE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Software", true));
}

} // namespace
