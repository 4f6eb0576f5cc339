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
        TRegistry registry;
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(registry.OpenKey(QString("\\Software\\Corvanta\\Key %1").arg(i), true));
            registry.WriteString("Font", QString("Font %1").arg(i));
        }
    }
    const QByteArray bytes = testing_env::fileBytes(testing_env::registryStorePath(HKEY_CURRENT_USER));
    testing_env::removeRegistryStores();
    return bytes;
}

struct Damage {
    const char* what;
    std::function<QByteArray(QByteArray)> apply;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.what; }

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
    EXPECT_FALSE(reader.OpenKey("Software\\Corvanta\\Key 1", true));
    EXPECT_FALSE(reader.KeyExists("Software"));
    TRegistry writer;
    EXPECT_FALSE(writer.OpenKey("Software\\Corvanta", true));
    EXPECT_FALSE(writer.OpenKey("", false));
    EXPECT_THROW(writer.WriteString("Font", "Arial"), ERegistryException);
    EXPECT_FALSE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Software", true));

    EXPECT_EQ(testing_env::fileBytes(file), damaged);
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"HKEY_CURRENT_USER.db"});
}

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
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software", true));
    registry.WriteInteger("Size", 10);
    EXPECT_EQ(registry.ReadInteger("Size"), 10);
}

} // namespace
