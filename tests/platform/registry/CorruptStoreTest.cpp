/*
 * Checks that a damaged registry store file is never read, written or replaced. healthyStore
 * writes a store through TRegistry, copies its bytes and removes the stores. Each Damage case
 * alters those bytes and writes them back as the current user's store. Every open and write must
 * then fail, and the file must stay byte for byte the same. StoreFile adds two cases: an empty
 * file, which becomes a new store, and damage to one value, which only the call that reads that
 * value finds.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <gtest/gtest.h>
#include <functional>

using namespace platform;

namespace {

// A real store's bytes, to damage in different ways.
QByteArray healthyStore()
{
    {
        // The scope ends this TRegistry before the store file's bytes are copied.
        TRegistry registry;
        for (int i = 0; i < 50; ++i) {
            // Fifty keys, each opened by an absolute path, each with one string value.
            EXPECT_TRUE(registry.OpenKey(QString("\\Software\\Corvanta\\Key %1").arg(i), true));
            registry.WriteString("Font", QString("Font %1").arg(i));
        }
    }
    const QByteArray bytes = testing_env::fileBytes(testing_env::registryStorePath(HKEY_CURRENT_USER));
    // Removing the stores lets each test write the damaged copy into an empty place.
    testing_env::removeRegistryStores();
    return bytes;
}

struct Damage {
    const char* what;
    std::function<QByteArray(QByteArray)> apply;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.what; }

// Changes count bytes from at with a position-dependent pattern, stopping at the end of the data;
// bytes past the end are left out.
QByteArray overwrite(QByteArray bytes, qsizetype at, qsizetype count)
{
    for (qsizetype i = at; i < at + count && i < bytes.size(); ++i)
        bytes[i] = char(0xA5 ^ i);
    return bytes;
}

class CorruptStore : public testing_env::CleanRegistry, public ::testing::WithParamInterface<Damage> {};

TEST_P(CorruptStore, ReadsNothingRefusesWritesAndIsLeftAlone)
{
    const QByteArray damaged = GetParam().apply(healthyStore());
    const QString file = testing_env::registryStorePath(HKEY_CURRENT_USER);
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }

    TRegistry reader(KEY_READ);
    EXPECT_FALSE(reader.OpenKey("Software\\Corvanta\\Key 1", false));
    // Nothing opens, even with creation allowed.
    EXPECT_FALSE(reader.OpenKey("Software\\Corvanta\\Key 1", true));
    EXPECT_FALSE(reader.KeyExists("Software"));
    TRegistry writer;
    EXPECT_FALSE(writer.OpenKey("Software\\Corvanta", true));
    // Even the root key fails to open, so the write that follows has no open key and throws.
    EXPECT_FALSE(writer.OpenKey("", false));
    EXPECT_THROW(writer.WriteString("Font", "Arial"), ERegistryException);
    // SetRegistryKeyReadOnly also refuses a damaged store.
    EXPECT_FALSE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Software", true));

    EXPECT_EQ(testing_env::fileBytes(file), damaged);
    // Only the store file is in its folder afterwards; nothing has been created beside it.
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"HKEY_CURRENT_USER.db"});
}

// Each damage starts from the healthy bytes, except not_a_database, which ignores them and
// supplies plain text instead.
INSTANTIATE_TEST_SUITE_P(Damages, CorruptStore, ::testing::Values(
    Damage{"not_a_database", [](QByteArray) { return QByteArray("Font=Arial\nSize=10\n").repeated(300); }},
    Damage{"header_overwritten", [](QByteArray bytes) { return overwrite(bytes, 0, 100); }},
    Damage{"table_page_overwritten", [](QByteArray bytes) { return overwrite(bytes, 4096 + 8, 64); }},
    Damage{"truncated", [](QByteArray bytes) { return bytes.left(bytes.size() / 2); }},
    Damage{"database_of_another_program", [](QByteArray bytes) { return overwrite(bytes, 68, 4); }}),
    [](const auto& info) { return std::string(info.param.what); });

class StoreFile : public testing_env::CleanRegistry {};

TEST_F(StoreFile, AnEmptyFileBecomesAStore)
{
    const QString file = testing_env::registryStorePath(HKEY_CURRENT_USER);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Opening for writing creates a zero-length file, and an empty store file is taken as a new
    // store rather than as damage.
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software", true));
    registry.WriteInteger("Size", 10);
    EXPECT_EQ(registry.ReadInteger("Size"), 10);
}

// Only what a call reads is checked, so damage elsewhere in the file goes unnoticed until a
// call meets it; from then on that call reads nothing and writes nothing.
TEST_F(StoreFile, DamageIsNoticedWhereACallMeetsIt)
{
    // A 100000-byte value cannot fit in one page, so it runs on through further pages.
    const QByteArray large(100000, 'Z');
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Corvanta\\Large", true));
        registry.WriteData("Blob", REG_BINARY, large);
        ASSERT_TRUE(registry.OpenKey("\\Software\\Corvanta\\Small", true));
        registry.WriteString("Font", "Arial");
    }
    const QString file = testing_env::registryStorePath(HKEY_CURRENT_USER);
    QByteArray bytes = testing_env::fileBytes(file);
    // An overflow page of the large value, not its last: a next-page number and 'Z's only.
    constexpr qsizetype kPage = 4096;
    qsizetype damagedPage = -1;
    // Scans page by page from the second page. It looks for a page whose bytes after the first
    // four match the start of the value and whose first four bytes are not all zero.
    for (qsizetype at = kPage; at + kPage <= bytes.size() && damagedPage < 0; at += kPage)
        if (bytes.mid(at + 4, kPage - 4) == large.left(kPage - 4) && bytes.mid(at, 4) != QByteArray(4, 0))
            damagedPage = at;
    ASSERT_GE(damagedPage, 0);
    // Writes a different next-page number over the first four bytes of that page.
    bytes.replace(damagedPage, 4, QByteArray("\x7f\xff\xff\xff", 4));
    {
        QFile out(file);
        // Truncate makes the file exactly the altered bytes, which the last check compares
        // against.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    TRegistry small(KEY_READ);
    ASSERT_TRUE(small.OpenKey("Software\\Corvanta\\Small", false));
    // The small key still reads, since no call has yet met the damaged page.
    EXPECT_EQ(small.ReadString("Font"), "Arial");

    TRegistry damaged;
    ASSERT_TRUE(damaged.OpenKey("Software\\Corvanta\\Large", false));
    // Reading Blob runs into the damaged page and throws. From then on this TRegistry refuses
    // writes as well, even to another value.
    EXPECT_THROW(damaged.ReadData("Blob"), ERegistryException);
    EXPECT_THROW(damaged.WriteString("Font", "Arial"), ERegistryException) << "the store is known to be damaged";
    // A fresh TRegistry trying to overwrite the damaged value throws too, and the file stays
    // exactly as written.
    TRegistry overwriter;
    ASSERT_TRUE(overwriter.OpenKey("Software\\Corvanta\\Large", false));
    EXPECT_THROW(overwriter.WriteData("Blob", REG_BINARY, "x"), ERegistryException);
    EXPECT_EQ(testing_env::fileBytes(file), bytes);
}

} // namespace
