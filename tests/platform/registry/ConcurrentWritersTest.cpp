/*
 * Starts two REGISTRY_WRITER processes at once, each writing kWritesEach values under its own tag
 * into the shared store. When both have exited cleanly, it checks that every value from both
 * survived. The reads expect values named "tag n" holding n under Software\Shared, plus a string
 * value named by each tag inside every Key n subkey.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr int kWritesEach = 100;

class ConcurrentWriters : public testing_env::CleanRegistry {};

TEST_F(ConcurrentWriters, LoseNoValue)
{
    const QStringList tags = {"first", "second"};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& tag : tags) {
        writers.push_back(std::make_unique<QProcess>());
        // Forwarded channels send the writers' output to the test's own output.
        writers.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        writers.back()->start(REGISTRY_WRITER, {tag, QString::number(kWritesEach)});
    }
    for (auto& writer : writers) {
        // Only a guard against a hang; the writers normally end within seconds.
        ASSERT_TRUE(writer->waitForFinished(300000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }

    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKey("Software\\Shared", false));
    // Any lost write shows up as a count below 200 here, before the individual values are checked.
    EXPECT_EQ(registry.GetValueNames().size(), tags.size() * kWritesEach);
    for (const QString& tag : tags)
        for (int n = 0; n < kWritesEach; ++n)
            EXPECT_EQ(registry.ReadInteger(QString("%1 %2").arg(tag).arg(n)), n);
    for (int n = 0; n < kWritesEach; ++n) {
        // The leading backslash makes each path absolute, so every OpenKey starts from the root
        // rather than from the previously opened key.
        ASSERT_TRUE(registry.OpenKey(QString("\\Software\\Shared\\Key %1").arg(n), false));
        for (const QString& tag : tags)
            EXPECT_EQ(registry.ReadString(tag), tag);
    }
}

} // namespace
