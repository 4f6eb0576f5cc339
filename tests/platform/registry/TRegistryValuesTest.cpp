/*
 * Checks how values are stored and read back: the type tag and raw bytes each writer produces, how
 * text is cut from raw data, the errors that name the value, and the refusal of writes. Writes are
 * refused when no writable key is open or when a name or text holds a character UTF-8 cannot
 * carry. The fixture opens a writable key before each test, and many cases read through a second,
 * read-only object so that they see what reached the store. Value names match without regard to
 * case, so "V" and "v" reach the same value.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>
#include <functional>

using namespace platform;

namespace {

class RegistryValues : public testing_env::CleanRegistry {
protected:
    void SetUp() override
    {
        CleanRegistry::SetUp();
        ASSERT_TRUE(registry.OpenKey("Software\\Corvanta", true));
    }
    TRegistry registry;
};

// Built with an explicit size so that embedded and closing zero bytes are kept; a QByteArray made
// from a bare C string would stop at the first zero.
QByteArray bytes(const char* data, int size)
{
    return QByteArray(data, size);
}

// One write action, with the type tag and the exact bytes the store must then hold for the value
// "V".
struct StoredForm {
    const char* what;
    std::function<void(TRegistry&)> write;
    RegDataType type;
    QByteArray data;
};

void PrintTo(const StoredForm& c, std::ostream* out) { *out << c.what; }

class ValueStorage : public RegistryValues, public ::testing::WithParamInterface<StoredForm> {};

TEST_P(ValueStorage, KeepsTypeAndBytes)
{
    GetParam().write(registry);
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKey("Software\\Corvanta", false));
    TRegDataInfo info;
    ASSERT_TRUE(reader.GetDataInfo("V", info));
    EXPECT_EQ(info.RegData, GetParam().type);
    EXPECT_EQ(info.DataSize, GetParam().data.size());
    RegDataType type = REG_NONE;
    EXPECT_EQ(reader.ReadData("v", &type), GetParam().data);
    EXPECT_EQ(type, GetParam().type);
}

// Text is kept as UTF-8 with one closing zero, so the 14-character text takes 15 bytes and "Grüße"
// takes 1 + 1 + 2 + 2 + 1 + 1 = 8. Integers take four bytes, lowest first, as 0x01020304 giving 04
// 03 02 01 shows. Raw data is kept as given, with no zero added.
INSTANTIATE_TEST_SUITE_P(Forms, ValueStorage, ::testing::Values(
    StoredForm{"text", [](TRegistry& r) { r.WriteString("V", "Lucida Console"); }, REG_SZ, QByteArray("Lucida Console", 15)},
    StoredForm{"empty text", [](TRegistry& r) { r.WriteString("V", ""); }, REG_SZ, bytes("", 1)},
    StoredForm{"non-ASCII text", [](TRegistry& r) { r.WriteString("V", QString::fromUtf8("Grüße")); }, REG_SZ, bytes("Gr\xc3\xbc\xc3\x9f" "e", 8)},
    StoredForm{"expandable text", [](TRegistry& r) { r.WriteExpandString("V", "%HOME%\\x"); }, REG_EXPAND_SZ, bytes("%HOME%\\x", 9)},
    StoredForm{"negative integer", [](TRegistry& r) { r.WriteInteger("V", -5); }, REG_DWORD, bytes("\xfb\xff\xff\xff", 4)},
    StoredForm{"integer", [](TRegistry& r) { r.WriteInteger("V", 0x01020304); }, REG_DWORD, bytes("\x04\x03\x02\x01", 4)},
    StoredForm{"binary", [](TRegistry& r) { r.WriteData("V", REG_BINARY, bytes("\0\1\2", 3)); }, REG_BINARY, bytes("\0\1\2", 3)},
    StoredForm{"unknown type", [](TRegistry& r) { r.WriteData("V", RegDataType(42), "xy"); }, RegDataType(42), QByteArray("xy")},
    StoredForm{"empty data", [](TRegistry& r) { r.WriteData("V", REG_DWORD, {}); }, REG_DWORD, QByteArray()},
    StoredForm{"text over integer", [](TRegistry& r) { r.WriteInteger("V", 7); r.WriteString("v", "7"); }, REG_SZ, bytes("7", 2)},
    StoredForm{"integer over text", [](TRegistry& r) { r.WriteString("V", "7"); r.WriteInteger("v", 7); }, REG_DWORD, bytes("\7\0\0\0", 4)}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').replace('-', '_').toStdString(); });

struct TextRead {
    const char* what;
    RegDataType type;
    QByteArray data;
    QString text;
};

void PrintTo(const TextRead& c, std::ostream* out) { *out << c.what; }

class StringReads : public RegistryValues, public ::testing::WithParamInterface<TextRead> {};

TEST_P(StringReads, GiveTheCharactersBeforeTheFirstZero)
{
    registry.WriteData("V", GetParam().type, GetParam().data);
    EXPECT_EQ(registry.ReadString("V"), GetParam().text);
}

// Text ends at the first zero byte, or at the end of the data when there is none; %-forms are left
// unexpanded, and empty data of any type reads as an empty string.
INSTANTIATE_TEST_SUITE_P(Data, StringReads, ::testing::Values(
    TextRead{"text", REG_SZ, bytes("abc", 4), "abc"},
    TextRead{"zero inside", REG_SZ, bytes("ab\0cd", 6), "ab"},
    TextRead{"no closing zero", REG_SZ, "abc", "abc"},
    TextRead{"expandable left unexpanded", REG_EXPAND_SZ, bytes("%HOME%\\x", 9), "%HOME%\\x"},
    TextRead{"empty integer", REG_DWORD, {}, ""},
    TextRead{"empty binary", REG_BINARY, {}, ""},
    TextRead{"empty unknown type", RegDataType(42), {}, ""}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

struct FailedRead {
    const char* what;
    std::function<void(TRegistry&)> read;
    const char* message;
};

void PrintTo(const FailedRead& c, std::ostream* out) { *out << c.what; }

class ReadErrors : public RegistryValues, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(ReadErrors, NameTheValue)
{
    registry.WriteInteger("Size", 10);
    registry.WriteString("Font", "12");
    // Two bytes under an integer type, which ReadInteger refuses as an invalid type rather than
    // reading.
    registry.WriteData("Short", REG_DWORD, "\1\2");
    try {
        GetParam().read(registry);
        FAIL() << "no error";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

// A value of the wrong type reports an invalid type, while an absent one reports that no data
// could be got; both messages quote the name as the caller gave it.
INSTANTIATE_TEST_SUITE_P(Reads, ReadErrors, ::testing::Values(
    FailedRead{"text of integer", [](TRegistry& r) { r.ReadString("Size"); }, "Invalid data type for 'Size'"},
    FailedRead{"integer of text", [](TRegistry& r) { r.ReadInteger("Font"); }, "Invalid data type for 'Font'"},
    FailedRead{"integer of short data", [](TRegistry& r) { r.ReadInteger("Short"); }, "Invalid data type for 'Short'"},
    FailedRead{"missing integer", [](TRegistry& r) { r.ReadInteger("Width"); }, "Failed to get data for 'Width'"},
    FailedRead{"missing data", [](TRegistry& r) { r.ReadData("Width"); }, "Failed to get data for 'Width'"}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

TEST_F(RegistryValues, MissingValuesAreReportedAsMissing)
{
    // Starts from a non-empty description so the test shows that GetDataInfo resets it to REG_NONE
    // for a missing value.
    TRegDataInfo info{REG_SZ, 3};
    EXPECT_FALSE(registry.GetDataInfo("Font", info));
    EXPECT_EQ(info.RegData, REG_NONE);
    EXPECT_FALSE(registry.ValueExists("Font"));
    // Unlike ReadInteger and ReadData, ReadString of a missing value gives an empty string instead
    // of throwing.
    EXPECT_EQ(registry.ReadString("Font"), "");
    registry.WriteString("Font", "Arial");
    EXPECT_TRUE(registry.ValueExists("FONT"));
}

TEST_F(RegistryValues, WritesWithoutAWritableKeyAreRefused)
{
    TRegistry closed;
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKey("Software\\Corvanta", false));
    // Both the object with no key open and the one opened read-only must throw; the final check
    // through the fixture's key shows that neither write reached the store.
    for (TRegistry* target : {&closed, &reader}) {
        EXPECT_THROW(target->WriteInteger("Size", 1), ERegistryException);
        try {
            target->WriteString("Font", "Arial");
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& error) {
            EXPECT_EQ(error.message(), "Failed to set data for 'Font'");
        }
    }
    EXPECT_TRUE(registry.GetValueNames().isEmpty());
}

// UTF-8 cannot carry a lone surrogate, so such names and texts are refused rather than
// stored as a lossy copy that another name would share.
TEST_F(RegistryValues, NamesAndTextsWithALoneSurrogateAreRefused)
{
    const QString high = QString("Font") + QChar(0xD800);
    const QString low = QString("Font") + QChar(0xDC00);
    const struct {
        QString name;
        std::function<void(TRegistry&)> write;
    } writes[] = {
        {high, [&](TRegistry& r) { r.WriteString(high, "Arial"); }},
        {low, [&](TRegistry& r) { r.WriteInteger(low, 12); }},
        {"Size", [](TRegistry& r) { r.WriteString("Size", QString("1") + QChar(0xDFFF) + "2"); }},
        {"Path", [](TRegistry& r) { r.WriteExpandString("Path", QString(QChar(0xDBFF))); }},
    };
    for (const auto& w : writes) {
        try {
            w.write(registry);
            ADD_FAILURE() << "no error for " << w.name.toStdString();
        } catch (const ERegistryException& error) {
            EXPECT_EQ(error.message(), "Failed to set data for '" + w.name + "'");
        }
    }
    EXPECT_TRUE(registry.GetValueNames().isEmpty());
    EXPECT_FALSE(registry.ValueExists(high));
    EXPECT_FALSE(registry.ValueExists("Font?"));
    // Key creation with a lone surrogate in the name fails as well, and leaves the open key
    // unchanged.
    EXPECT_FALSE(registry.OpenKey(QString("Sub") + QChar(0xD800), true));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Corvanta");
}

TEST_F(RegistryValues, SurrogatePairsAreKept)
{
    // A name holding a character that QString keeps as a surrogate pair, used as both name and
    // text, must come back unchanged through a separate reader.
    const QString name = QString::fromUtf8("Note \xF0\x9F\x93\x9D");
    registry.WriteString(name, name + " text");
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKey("Software\\Corvanta", false));
    EXPECT_EQ(reader.GetValueNames(), QStringList{name});
    EXPECT_EQ(reader.ReadString(name), name + " text");
}

} // namespace
