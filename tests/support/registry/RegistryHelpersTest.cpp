/*
 * Tests the registry helper functions against the file-based registry store used by the
 * CleanRegistry fixture base. Local helpers read, write and list values through TRegistry
 * directly, so a test can check what a helper stored independently of what it reads back. The
 * tests cover stored value types, case-insensitive names and keys, and reads of values stored with
 * other types. They also cover keys, folders and store files that cannot be written; there, writes
 * raise ERegistryException, and reads fall back to empty text or to the caller's default.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"
#include "support/RegistryHelpers.h"

#include <gtest/gtest.h>
#include <functional>

using namespace platform;
using testing_env::registryStorePath;

namespace {

const QString kCorvanta = "\\Software\\Corvanta";

class RegistryHelpers : public testing_env::CleanRegistry {};

// Opens the key read-only and never creates it. The info stays default-built when the key or the
// value is missing, and data is filled only when it was asked for and the value exists.
TRegDataInfo stored(HKEY root, const QString& key, const QString& name, QByteArray* data = nullptr)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    TRegDataInfo info;
    if (registry.OpenKey(key, false) && registry.GetDataInfo(name, info) && data)
        *data = registry.ReadData(name);
    return info;
}

// Writes raw bytes of any type and bypasses the helpers, so tests can plant values that the
// helpers would never write.
void store(HKEY root, const QString& key, const QString& name, RegDataType type, const QByteArray& data)
{
    TRegistry registry;
    registry.SetRootKey(root);
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteData(name, type, data);
}

bool keyExists(HKEY root, const QString& key)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    return registry.KeyExists(key);
}

QStringList valueNames(HKEY root, const QString& key)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    // A missing key gives a one-item marker list, so it cannot compare equal to an existing key
    // that has no values.
    return registry.OpenKey(key, false) ? registry.GetValueNames() : QStringList{"<no key>"};
}

// Runs the call and returns the message of the ERegistryException it raises, or a marker when
// nothing is raised. Other exceptions pass through.
template <typename Call>
QString registryError(Call call)
{
    try {
        call();
    } catch (const ERegistryException& error) {
        return error.message();
    }
    return "<no error>";
}

// The text ReadRegString gives, or the message of the error it raises.
QString textOrError(HKEY root, const QString& key, const QString& name)
{
    try {
        return ReadRegString(root, key, name);
    } catch (const ERegistryException& error) {
        return error.message();
    }
}

TEST_F(RegistryHelpers, ReadsOfAMissingKeyLeaveItCreatedAndEmpty)
{
    // Reading a missing key creates it. Afterwards the key exists with no values, whether it is
    // given with a leading backslash or as a relative path.
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "Current Practice"), "");
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, kCorvanta), QStringList());
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, "Software\\Corvanta\\Varnholt", "Size", 10), 10);
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, "Software\\Corvanta\\Varnholt"), QStringList());
}

TEST_F(RegistryHelpers, TextsAreStoredAsZeroTerminatedRegSz)
{
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kCorvanta, "Current Practice", "/srv/practice"));
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kCorvanta, "Font", ""));
    QByteArray data;
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kCorvanta, "Current Practice", &data).RegData, REG_SZ);
    // The stored data is the text plus its zero terminator: 13 characters become 14 bytes, and
    // empty text becomes one zero byte.
    EXPECT_EQ(data, QByteArray("/srv/practice", 14));
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kCorvanta, "Font", &data).RegData, REG_SZ);
    EXPECT_EQ(data, QByteArray(1, '\0'));
    // Value names are matched without regard to case.
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "current practice"), "/srv/practice");
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "Font"), "");
}

TEST_F(RegistryHelpers, IntegersRoundTripAsRegDword)
{
    // The extreme values check that all 32 bits, sign included, survive the DWORD round trip.
    for (int32_t value : {0, 10, -5, INT32_MIN, INT32_MAX}) {
        ASSERT_TRUE(WriteRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", value));
        EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", 99), value);
        EXPECT_EQ(stored(HKEY_CURRENT_USER, kCorvanta, "Size").RegData, REG_DWORD);
    }
}

TEST_F(RegistryHelpers, AWriteReplacesAValueOfAnyType)
{
    WriteRegInteger(HKEY_CURRENT_USER, kCorvanta, "WordWrap", 0);
    WriteRegString(HKEY_CURRENT_USER, kCorvanta, "WORDWRAP", "1");
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kCorvanta, "WordWrap").RegData, REG_SZ);
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "WordWrap"), "1");
    WriteRegInteger(HKEY_CURRENT_USER, kCorvanta, "wordwrap", 1);
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "WordWrap", -1), 1);
    // Writes under differently cased names all replace one value, and that value keeps the
    // spelling of its first write.
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, kCorvanta), QStringList{"WordWrap"});
}

// A value stored by other means, and what each read helper makes of it.
struct StoredValue {
    // Case name, also used as the printed and generated test name.
    const char* what;
    RegDataType type;
    // Raw bytes as stored. The byte count decides whether a terminator is included.
    QByteArray data;
    const char* textOrError; // of ReadRegString
    int32_t integer;         // of ReadRegInteger with the default 77
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const StoredValue& c, std::ostream* out) { *out << c.what; }

class ReadOfStoredValue : public RegistryHelpers, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(ReadOfStoredValue, GivesTextIntegerOrError)
{
    store(HKEY_CURRENT_USER, kCorvanta, "Size", GetParam().type, GetParam().data);
    EXPECT_EQ(textOrError(HKEY_CURRENT_USER, kCorvanta, "Size"), GetParam().textOrError);
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", 77), GetParam().integer);
}

// DWORD and binary data are refused as text, and only the DWORD gives a number: the four bytes
// read as 11. REG_SZ digits are not parsed as a number. Text is cut at its first zero byte.
// REG_EXPAND_SZ text comes back unexpanded. Unknown type 42 is refused. Any empty value, whatever
// its type, reads as empty text and the default 77.
INSTANTIATE_TEST_SUITE_P(Values, ReadOfStoredValue, ::testing::Values(
    StoredValue{"dword", REG_DWORD, QByteArray("\x0b\0\0\0", 4), "Invalid data type for 'Size'", 11},
    StoredValue{"digits_as_text", REG_SZ, QByteArray("12", 3), "12", 77},
    StoredValue{"zero_inside_text", REG_SZ, QByteArray("Lucida\0Console", 15), "Lucida", 77},
    StoredValue{"expandable_text", REG_EXPAND_SZ, QByteArray("%HOMEDRIVE%\\x", 14), "%HOMEDRIVE%\\x", 77},
    StoredValue{"binary", REG_BINARY, QByteArray("\x0b\0\0\0", 4), "Invalid data type for 'Size'", 77},
    StoredValue{"other_type", RegDataType(42), "ab", "Invalid data type for 'Size'", 77},
    StoredValue{"empty_dword", REG_DWORD, {}, "", 77},
    StoredValue{"empty_binary", REG_BINARY, {}, "", 77},
    StoredValue{"empty_other_type", RegDataType(42), {}, "", 77}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RegistryHelpers, ALeadingBackslashAndTheCaseOfKeyNamesChangeNothing)
{
    // A leading backslash and differing case both address the same key, so only one value exists
    // at the end.
    WriteRegString(HKEY_CURRENT_USER, "\\Software\\Corvanta", "Current Practice", "/a");
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, "Software\\Corvanta", "Current Practice"), "/a");
    WriteRegString(HKEY_CURRENT_USER, "SOFTWARE\\corvanta", "Current Practice", "/b");
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, "\\Software\\Corvanta", "Current Practice"), "/b");
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, "Software\\Corvanta"), QStringList{"Current Practice"});
}

// Under the user's root even reads ask for full access; under the machine's root they ask
// only to read.
struct RootCase {
    HKEY root;
    // Whether reads still return the stored values once the key is read-only.
    bool readsSucceed;
};

void PrintTo(const RootCase& c, std::ostream* out) { *out << (c.root == HKEY_LOCAL_MACHINE ? "machine" : "user"); }

class KeyTheUserMayOnlyRead : public RegistryHelpers, public ::testing::WithParamInterface<RootCase> {};

TEST_P(KeyTheUserMayOnlyRead, ReadsOnlyWhereReadAccessSuffices)
{
    const HKEY root = GetParam().root;
    WriteRegString(root, kCorvanta, "Font", "Arial");
    WriteRegInteger(root, kCorvanta, "Size", 12);
    ASSERT_TRUE(SetRegistryKeyReadOnly(root, kCorvanta, true));

    // When readsSucceed is false, the reads give empty text and the default 10 instead of the
    // stored values.
    EXPECT_EQ(ReadRegString(root, kCorvanta, "Font"), GetParam().readsSucceed ? "Arial" : "");
    EXPECT_EQ(ReadRegInteger(root, kCorvanta, "Size", 10), GetParam().readsSucceed ? 12 : 10);
    EXPECT_EQ(registryError([&] { WriteRegInteger(root, kCorvanta, "Size", 14); }), "Failed to set data for 'Size'");
    // The refused write changed nothing: the read gives the same result it gave before the write.
    EXPECT_EQ(ReadRegInteger(root, kCorvanta, "Size", 10), GetParam().readsSucceed ? 12 : 10);
}

INSTANTIATE_TEST_SUITE_P(Roots, KeyTheUserMayOnlyRead, ::testing::Values(
    RootCase{HKEY_CURRENT_USER, false}, RootCase{HKEY_LOCAL_MACHINE, true}),
    [](const auto& info) { return std::string(info.param.root == HKEY_LOCAL_MACHINE ? "machine" : "user"); });

class KeyThatCannotBeCreated : public RegistryHelpers, public ::testing::WithParamInterface<HKEY> {};

TEST_P(KeyThatCannotBeCreated, RefusesWritesAndReadsNothing)
{
    const HKEY root = GetParam();
    const QString key = "Software\\Corvanta\\Varnholt";
    // A read-only parent blocks creation of the nested key. Writes then raise, reads fall back,
    // and reads do not create even the intermediate key.
    ASSERT_TRUE(SetRegistryKeyReadOnly(root, "Software", true));

    EXPECT_EQ(registryError([&] { WriteRegString(root, key, "Font", "Arial"); }), "Failed to set data for 'Font'");
    EXPECT_EQ(registryError([&] { WriteRegInteger(root, key, "Size", 12); }), "Failed to set data for 'Size'");
    EXPECT_EQ(ReadRegString(root, key, "Font"), "");
    EXPECT_EQ(ReadRegInteger(root, key, "Size", 10), 10);
    EXPECT_FALSE(keyExists(root, "Software\\Corvanta"));
}

INSTANTIATE_TEST_SUITE_P(Roots, KeyThatCannotBeCreated, ::testing::Values(HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE),
    [](const auto& info) { return std::string(info.param == HKEY_LOCAL_MACHINE ? "machine" : "user"); });

TEST_F(RegistryHelpers, AStoreWithoutAFolderRefusesWritesAndReadsNothing)
{
    // A plain file stands where the config folder's parent should be, so the store's folder cannot
    // be made.
    const QString blocker = testing_env::writeScratchFile("not-a-folder", "x");
    testing_env::ScopedEnvironment home("XDG_CONFIG_HOME", blocker + "/config");
    EXPECT_EQ(registryError([] { WriteRegString(HKEY_CURRENT_USER, kCorvanta, "Font", "Arial"); }),
              "Failed to set data for 'Font'");
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "Font"), "");
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", 10), 10);
}

TEST_F(RegistryHelpers, AStoreFileTheUserCannotWriteIsOnlyReadUnderTheMachineRoot)
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        WriteRegInteger(root, kCorvanta, "Size", 12);
    const QByteArray machineBefore = testing_env::fileBytes(registryStorePath(HKEY_LOCAL_MACHINE));
    testing_env::WriteProtection user(registryStorePath(HKEY_CURRENT_USER));
    testing_env::WriteProtection machine(registryStorePath(HKEY_LOCAL_MACHINE));
    if (!user.active() || !machine.active())
        GTEST_SKIP() << "this file system lets the process write any file";

    // While its store file is write-protected, the user root reads nothing, because its reads ask
    // for full access. The machine root, which asks only to read, still gets its 12.
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", 10), 10);
    EXPECT_EQ(ReadRegInteger(HKEY_LOCAL_MACHINE, kCorvanta, "Size", 10), 12);
    EXPECT_EQ(registryError([] { WriteRegInteger(HKEY_LOCAL_MACHINE, kCorvanta, "Size", 14); }),
              "Failed to set data for 'Size'");
    // The refused write left the machine store file exactly as it was, byte for byte.
    EXPECT_EQ(testing_env::fileBytes(registryStorePath(HKEY_LOCAL_MACHINE)), machineBefore);
}

TEST_F(RegistryHelpers, ACorruptStoreReadsNothingAndIsNeverWritten)
{
    // Content the store cannot use, 8 bytes times 512 copies, so 4096 bytes in all.
    const QByteArray garbage = QByteArray("Size=12\n").repeated(512);
    const QString file = registryStorePath(HKEY_CURRENT_USER);
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(garbage);
    }
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kCorvanta, "Font"), "");
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, kCorvanta, "Size", 10), 10);
    EXPECT_EQ(registryError([] { WriteRegString(HKEY_CURRENT_USER, kCorvanta, "Font", "Arial"); }),
              "Failed to set data for 'Font'");
    // The failed write did not overwrite the corrupt file.
    EXPECT_EQ(testing_env::fileBytes(file), garbage);
}

TEST_F(RegistryHelpers, AKeyIsWritableWhereTheWritesCouldOpenIt)
{
    // RegKeyWritable creates a missing key, just as a write would.
    EXPECT_TRUE(RegKeyWritable(HKEY_CURRENT_USER, "Software\\Corvanta\\New"));
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, "Software\\Corvanta\\New")) << "created as a write would";
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, kCorvanta, true));
    EXPECT_FALSE(RegKeyWritable(HKEY_CURRENT_USER, kCorvanta));
    // Under a read-only parent, a new child key is reported as not writable and is not created.
    EXPECT_FALSE(RegKeyWritable(HKEY_CURRENT_USER, "Software\\Corvanta\\Other"));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "Software\\Corvanta\\Other"));
}

} // namespace
