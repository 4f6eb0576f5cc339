/*
 * Checks that when layout finishes in the background, the view keeps the line at the top of the
 * screen exactly where it was, while the scroll range moves from its estimate to the exact text
 * height. The helpers build a long text whose wrapped height can't be predicted from character
 * counts alone. The test then scrolls before layout is done, lets idle layout finish, and compares
 * screen positions and scroll maxima before and after.
 */
#include "ViewFixture.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <cmath>

namespace widget_test {
namespace {

// Where a line's top shows in the viewport, in pixels.
int screenTop(platform::richtext::RichTextWidget& view, int line)
{
    // Line tops are kept in twips: divide by twips per pixel and round to get document pixels,
    // then subtract the scroll value to get the viewport position.
    return static_cast<int>(std::lround(view.engine().line(line).top / view.twipsPerPixel()))
        - view.verticalScrollBar()->value();
}

// Words of uneven length leave uneven room at the ends of wrapped lines, which an estimate
// from the characters alone cannot know.
std::vector<std::string> unevenParagraphs(int count)
{
    std::vector<std::string> paragraphs;
    for (int p = 0; p < count; ++p) {
        std::string text;
        // Every seventh paragraph gets 40 words and the rest get p % 3 words, so some paragraphs
        // are empty. For example, p = 0 gives 40 words, p = 1 gives one, and p = 3 gives none.
        // Word length is 1 + (p*7 + w*13) % 11, so it runs from 1 to 11; p = 1, w = 0 gives 8.
        for (int w = 0; w < (p % 7 == 0 ? 40 : p % 3); ++w)
            text += std::string(static_cast<size_t>(1 + (p * 7 + w * 13) % 11), 'w') + ' ';
        paragraphs.push_back(text);
    }
    return paragraphs;
}

TEST_F(ViewFixture, IdleLayoutKeepsTheFirstVisibleLineWhereItShows)
{
    view.setWordWrap(true);
    setParagraphs(unevenParagraphs(60000));
    // The test only means something while layout is still unfinished, because only then is the
    // scroll range an estimate.
    ASSERT_FALSE(view.engine().layoutComplete());

    QScrollBar* vertical = view.verticalScrollBar();
    vertical->setValue(vertical->maximum() / 3);
    settle();
    const int estimatedMaximum = vertical->maximum();
    const int value = vertical->value();
    // The scroll value is in pixels and lineAtY takes twips, so the value is scaled before looking
    // up the first visible line.
    const int first = view.engine().lineAtY(static_cast<int64_t>(value * view.twipsPerPixel()));
    const int top = screenTop(view, first);

    // Events are pumped so the idle layout can run. The 10000-step cap stops the test from hanging
    // if layout never completes.
    for (int step = 0; step < 10000 && !view.engine().layoutComplete(); ++step)
        QCoreApplication::processEvents();
    ASSERT_TRUE(view.engine().layoutComplete());

    EXPECT_EQ(view.engine().lineAtY(static_cast<int64_t>(vertical->value() * view.twipsPerPixel())), first);
    EXPECT_EQ(screenTop(view, first), top);
    const int exactMaximum = static_cast<int>(std::lround(view.engine().textHeight() / view.twipsPerPixel()))
        - view.viewport()->height();
    // If the estimate had happened to match, the test would not show that the range gets
    // corrected.
    EXPECT_NE(estimatedMaximum, exactMaximum);
    EXPECT_EQ(vertical->maximum(), exactMaximum);
}

} // namespace
} // namespace widget_test
