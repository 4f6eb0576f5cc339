/*
 * Checks where the registry store file is placed for each environment, and that this place is
 * looked up again at every open. Each case sets XDG_CONFIG_HOME, XDG_CONFIG_DIRS and HOME under a
 * fresh scratch folder, writes one integer, and expects the store file at a given path below that
 * folder. The user root uses an absolute XDG_CONFIG_HOME, and otherwise HOME/.config. The machine
 * root uses the first absolute entry of XDG_CONFIG_DIRS.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_env::ScopedEnvironment;

namespace {

void writeSize(HKEY root, int32_t size)
{
    TRegistry registry;
    registry.SetRootKey(root);
    ASSERT_TRUE(registry.OpenKey("Software", true));
    registry.WriteInteger("Size", size);
}

// Opens without creating, so a store or key that is absent at the current location reads as
// nullopt and nothing is made.
std::optional<int32_t> readSize(HKEY root)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    if (!registry.OpenKey("Software", false))
        return std::nullopt;
    return registry.ReadInteger("Size");
}

// Environment values are relative to a fresh scratch folder ("-" leaves a variable unset).
struct Location {
    const char* what;
    HKEY root;
    const char* configHome;
    const char* configDirs;
    const char* home;
    const char* expectedFile;
};

void PrintTo(const Location& c, std::ostream* out) { *out << c.what; }

class StoreLocation : public testing_env::CleanRegistry, public ::testing::WithParamInterface<Location> {};

// Turns a case's text into a variable value: "-" gives nullopt, which leaves the variable unset,
// and each "$" becomes the scratch folder, so "$/etc:$/more" names two folders.
std::optional<QString> variable(const QString& base, const char* value)
{
    if (QByteArrayView(value) == "-")
        return std::nullopt;
    return QString(value).replace("$", base);
}

TEST_P(StoreLocation, FollowsTheEnvironment)
{
    const QString base = testing_env::config().scratchDir() + "/" + GetParam().what;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", variable(base, GetParam().configHome));
    ScopedEnvironment configDirs("XDG_CONFIG_DIRS", variable(base, GetParam().configDirs));
    ScopedEnvironment home("HOME", variable(base, GetParam().home));
    writeSize(GetParam().root, 11);
    EXPECT_TRUE(QFileInfo(base + GetParam().expectedFile).isFile());
}

INSTANTIATE_TEST_SUITE_P(Environments, StoreLocation, ::testing::Values(
    Location{"user_config_home", HKEY_CURRENT_USER, "$/cfg", "$/etc", "$/home", "/cfg/registry/HKEY_CURRENT_USER.db"},
    Location{"user_default", HKEY_CURRENT_USER, "-", "$/etc", "$/home", "/home/.config/registry/HKEY_CURRENT_USER.db"},
    Location{"user_empty", HKEY_CURRENT_USER, "", "$/etc", "$/home", "/home/.config/registry/HKEY_CURRENT_USER.db"},
    Location{"user_relative_ignored", HKEY_CURRENT_USER, "cfg", "$/etc", "$/home", "/home/.config/registry/HKEY_CURRENT_USER.db"},
    Location{"machine_first_folder", HKEY_LOCAL_MACHINE, "$/cfg", "$/etc:$/more", "$/home", "/etc/registry/HKEY_LOCAL_MACHINE.db"},
    Location{"machine_relative_skipped", HKEY_LOCAL_MACHINE, "$/cfg", "etc:$/more", "$/home", "/more/registry/HKEY_LOCAL_MACHINE.db"}),
    [](const auto& info) { return std::string(info.param.what); });

class StoreLookup : public testing_env::CleanRegistry {};

TEST_F(StoreLookup, HappensAtEachOpen)
{
    // The ScopedEnvironment below restores XDG_CONFIG_HOME when its block ends, so the final read
    // of 10 shows the first store was neither moved nor overwritten by the write of 12.
    writeSize(HKEY_CURRENT_USER, 10);
    {
        ScopedEnvironment elsewhere("XDG_CONFIG_HOME", testing_env::config().scratchDir() + "/elsewhere");
        EXPECT_EQ(readSize(HKEY_CURRENT_USER), std::nullopt);
        writeSize(HKEY_CURRENT_USER, 12);
        EXPECT_EQ(readSize(HKEY_CURRENT_USER), 12);
    }
    EXPECT_EQ(readSize(HKEY_CURRENT_USER), 10);
    EXPECT_TRUE(QFileInfo(testing_env::registryStorePath(HKEY_CURRENT_USER)).isFile());
}

} // namespace
