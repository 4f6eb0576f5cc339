/*
 * Runs the CommandLineEcho helper as a separate process and compares the lines it prints. A fresh
 * process is needed because the arguments under test are ones Qt could consume when the
 * application object starts.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The lines the application object started with these arguments prints (see CommandLineEcho).
QStringList startedWith(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forced offscreen so the child needs no display, whatever the parent's environment holds.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(COMMAND_LINE_ECHO, arguments);
    // Waits up to 30 seconds; on a timeout the test fails, but whatever output was read is still
    // returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Empty lines are dropped, so an empty ParamStr would not show up as a line.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Qt would take these for its own options; to the viewer the first names the file.
TEST(CommandLine, QtTakesNoneOfTheArguments)
{
    const QStringList options[] = {
        {"-reverse"},
        {"-platform", "no-such-platform"},
        {"-qwindowtitle", "Other", "-widgetcount"},
        {"-style", "windows", "-stylesheet", "missing.qss", "-session", "s1"},
    };
    for (const QStringList& arguments : options) {
        const QStringList printed = startedWith(arguments);
        ASSERT_FALSE(printed.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_EQ(printed.first(), "left to right");
        // After the direction line the helper must print the count and then every argument
        // unchanged; for example, {"-reverse"} gives "1" then "-reverse", and the direction must
        // not flip.
        EXPECT_EQ(printed.mid(1), QStringList{QString::number(arguments.size())} + arguments);
    }
}

TEST(CommandLine, EmptyArgumentsAreSkippedAndBlanksKept)
{
    // The empty argument is neither counted nor printed, while the blank inside the path survives.
    EXPECT_EQ(startedWith({"", "/data/first file.txt", "second"}),
              (QStringList{"left to right", "2", "/data/first file.txt", "second"}));
}

} // namespace
