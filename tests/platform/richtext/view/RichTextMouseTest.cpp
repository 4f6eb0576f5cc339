/*
 * Checks caret placement and selection made with the mouse on the view's viewport: click,
 * shift-click, drag, double-click and a click below the text. Points come from the fixture's
 * pointOf, so the checks follow the layout rather than fixed pixels. Drag moves are sent by hand
 * with the held buttons set, because a move event reports the buttons held rather than a button
 * that changed.
 */
#include "ViewFixture.h"

#include <QMouseEvent>
#include <QTest>

namespace widget_test {
namespace {

// Positions: "abcdef" 0..6, "ghij" 7..11, "klmnopqr" 12..20.
const std::vector<std::string> kThreeLines = {"abcdef", "ghij", "klmnopqr"};

// A mouse move with these buttons held.
void moveMouse(QWidget* viewport, QPoint to, Qt::MouseButtons held)
{
    // The event's own button is NoButton, as it is for every move; only the held buttons mark this
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}

TEST_F(ViewFixture, ClickPlacesTheCaretAndShiftClickExtends)
{
    setParagraphs(kThreeLines);
    const QPoint at9 = pointOf(9);
    const QPoint at14 = pointOf(14);
    xReports = yReports = 0;

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at9);
    EXPECT_EQ(view.engine().caretPosition(), 9);
    EXPECT_FALSE(view.engine().hasSelection());
    // The click changed both line and column, so each coordinate is reported once.
    EXPECT_EQ(xReports, 1);
    EXPECT_EQ(yReports, 1);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, at14);
    // The anchor stays at 9 and the caret goes to 14, which selects "ij", the break, and "kl".
    EXPECT_EQ(view.engine().selectedText(), "ij\nkl");

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at14);
    EXPECT_FALSE(view.engine().hasSelection());
}

TEST_F(ViewFixture, DragSelectsFromPressToRelease)
{
    setParagraphs(kThreeLines);
    const QPoint from = pointOf(1);
    const QPoint to = pointOf(10);
    const QPoint elsewhere = pointOf(3);

    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    moveMouse(view.viewport(), to, Qt::LeftButton);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);

    // The drag selects 1..10, and the caret sits at the release point, not at the press point.
    EXPECT_EQ(view.engine().selectedText(), "bcdef\nghi");
    EXPECT_EQ(view.engine().caretPosition(), 10);

    moveMouse(view.viewport(), elsewhere, Qt::NoButton);   // no button held: nothing changes
    EXPECT_EQ(view.engine().selectedText(), "bcdef\nghi");
}

TEST_F(ViewFixture, DoubleClickSelectsTheWord)
{
    setParagraphs({"one two, three"});
    // Position 5 lies inside "two", which spans positions 4..7. Neither the space nor the comma
    // belongs to the selected word.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(5));
    EXPECT_EQ(view.engine().selectedText(), "two");
}

TEST_F(ViewFixture, ClickBelowTheTextGoesToItsLastLine)
{
    setParagraphs(kThreeLines);
    // x = 1000 is past the end of any line and y is near the bottom, below all three lines.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(1000, view.viewport()->height() - 2));
    EXPECT_EQ(view.engine().caretLine(), 2);
}

} // namespace
} // namespace widget_test
