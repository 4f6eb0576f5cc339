#include "common/TestEnvironment.h"
#include "platform/richtext/TWPRichText.h"

#include <QTest>
#include <gtest/gtest.h>

namespace widget_test {
namespace {

// A file loaded the way the program loads it: key moves reach the view's own handlers, with
// the view as sender, each only when its coordinate changed.
TEST(TWPRichTextKeys, ReportCaretMovesToTheHandlers)
{
    const QString path = testing_env::writeScratchFile("keys.txt", "first line\r\nsecond\r\nthird\r\n");
    platform::TWPRichText view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.LoadDocument(path);

    int xReports = 0;
    int yReports = 0;
    QObject* sender = nullptr;
    view.OnXPosChanged = [&](QObject* s) { ++xReports; sender = s; };
    view.OnYPosChanged = [&](QObject* s) { ++yReports; sender = s; };

    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.CaretLine(), 1);
    EXPECT_EQ(view.CaretColumn(), 0);
    EXPECT_EQ(xReports, 0);
    EXPECT_EQ(yReports, 1);
    EXPECT_EQ(sender, &view);

    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.CaretColumn(), 6);
    EXPECT_EQ(xReports, 1);
    EXPECT_EQ(yReports, 1);

    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(xReports, 2);
    EXPECT_EQ(yReports, 2);
    EXPECT_EQ(view.CaretLine(), 0);
}

} // namespace
} // namespace widget_test
