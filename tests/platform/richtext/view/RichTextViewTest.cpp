/*
 * Covers how the view lays out, paints and scrolls. Word wrap follows either the window or the
 * page width. Paints are counted around no-op settings and window update locks. Grabbed pixels
 * show colours, the selection highlight, underline and strike-out, and fallback glyphs. Heights in
 * twips that pass the int range must still scroll. The engine's document is edited directly in
 * some tests, followed by documentChanged and refresh, so the view picks up the new runs.
 */
#include "ViewFixture.h"

#include "platform/widgets/WindowUpdateLock.h"

#include <QImage>
#include <climits>
#include <cmath>
#include <QScrollBar>
#include <QTest>

namespace widget_test {
namespace {

using platform::richtext::CharAttributes;
using platform::richtext::TextDocument;

// Builds "word0 word1 ... word9 word0 ...", a single line with no break of its own, which needs
// wrapping to fit.
std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " word" : "word") + std::to_string(i % 10);
    return text;
}

TEST_F(ViewFixture, WordWrapBreaksAtTheWindowWidthAndThePageWidthWhenOff)
{
    setParagraphs({words(60), "short"});
    const int pageLines = view.engine().lineCount();
    // With wrap off, lines break at the page's text width, which is wider than the window.
    EXPECT_EQ(view.engine().wrapWidth(), view.engine().pageSettings().textWidth());
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);   // the page is wider than the window

    view.setWordWrap(true);
    const int windowLines = view.engine().lineCount();
    EXPECT_GT(windowLines, pageLines);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

    // Halving the width must add lines. This shows the wrap tracks the window as it resizes, not a
    // width fixed when wrap was switched on.
    view.resize(view.width() / 2, view.height());
    settle();
    EXPECT_GT(view.engine().lineCount(), windowLines);

    view.setWordWrap(false);
    EXPECT_EQ(view.engine().lineCount(), pageLines);
}

TEST_F(ViewFixture, SettingTheSameWordWrapNeitherLaysOutNorRepaints)
{
    setParagraphs({words(60)});
    PaintCounter paints(view.viewport());
    const int wrap = view.engine().wrapWidth();

    // Wrap is already off here, so setting it off again must cause no layout change and no paint.
    view.setWordWrap(false);
    settle();
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(view.engine().wrapWidth(), wrap);

    view.setWordWrap(true);
    settle();
    EXPECT_EQ(paints.count, 1);
    EXPECT_NE(view.engine().wrapWidth(), wrap);
}

TEST_F(ViewFixture, LockedWindowPaintsTheViewOnceOnRelease)
{
    setParagraphs({"abcdef", "ghij"});
    PaintCounter paints(view.viewport());

    ASSERT_TRUE(platform::LockWindowUpdate(view.window()));
    press(Qt::Key_Down);
    press(Qt::Key_End);
    view.refresh();
    settle();
    EXPECT_EQ(paints.count, 0);
    // Down then End puts the caret at the end of "ghij", position 11, while the lock holds back
    // every paint.
    EXPECT_EQ(view.engine().caretPosition(), 11);

    platform::LockWindowUpdate(nullptr);
    settle();
    EXPECT_EQ(paints.count, 1);
}

// Pixels of the grabbed viewport that satisfy `test`.
template <typename Test>
int countPixels(QWidget* viewport, Test test)
{
    // Counts over the whole grabbed viewport, so it tells whether a colour appears at all, not
    // where it appears.
    const QImage image = viewport->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

TEST_F(ViewFixture, PaintsTextInItsColourAndTheSelectionInTheHighlight)
{
    setParagraphs({"automatic "});
    TextDocument& document = view.engine().document();
    // Starting from the first run's attributes means the new run differs only in colour. intern
    // returns the index that append uses.
    CharAttributes red = document.attributes().at(document.runs(0).front().attr);
    red.autoColour = false;
    red.colour = qRgb(255, 0, 0);
    document.append("RED", document.attributes().intern(red));
    view.engine().documentChanged();
    view.refresh();

    const auto isRed = [](const QColor& c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; };
    const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
    // The highlight is compared exactly, because a selection fill is painted in the palette colour
    // itself.
    const auto isHighlight = [&](const QColor& c) { return c == highlight; };
    const QColor base = view.palette().color(QPalette::Base);
    // Any pixel that differs from the base colour counts as drawn.
    const auto isInk = [&](const QColor& c) { return c != base; };

    EXPECT_GT(countPixels(view.viewport(), isRed), 0);
    EXPECT_GT(countPixels(view.viewport(), isInk), 0);
    EXPECT_EQ(countPixels(view.viewport(), isHighlight), 0);

    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_GT(countPixels(view.viewport(), isHighlight), 0);
    EXPECT_EQ(countPixels(view.viewport(), isRed), 0);   // selected text takes the highlight's text colour
}

TEST_F(ViewFixture, UnderlineAndStrikeOutStayUnderTheirOwnCharacters)
{
    setParagraphs({"plain "});
    TextDocument& document = view.engine().document();
    CharAttributes marked = document.attributes().at(document.runs(0).front().attr);
    marked.autoColour = false;
    marked.colour = qRgb(255, 0, 0);
    marked.underline = true;
    marked.strikeOut = true;
    document.append("MARKED", document.attributes().intern(marked));
    view.engine().documentChanged();
    view.refresh();

    // "plain " is six characters, so the red run spans positions 6..12.
    const int runStart = pointOf(6).x();
    const int runEnd = pointOf(12).x();
    const QImage image = view.viewport()->grab().toImage();
    int leftmost = image.width();
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    ASSERT_GE(rightmost, 0);
    // The red bounding box must stay within one pixel of the run and cover at least 90% of its
    // width. For a 60-pixel run, that means at least 54 pixels.
    EXPECT_GE(leftmost, runStart - 1);
    EXPECT_LE(rightmost, runEnd + 1);
    EXPECT_GE(rightmost - leftmost, (runEnd - runStart) * 9 / 10) << "the lines span the run";
}

TEST_F(ViewFixture, DrawsCharactersTheFontLacksFromAFallbackFace)
{
    const auto isInk = [&](const QColor& c) { return c.lightness() < 128; };
    setParagraphs({""});
    const int empty = countPixels(view.viewport(), isInk);
    setParagraphs({"\u4E2D\u6587 \U0001F600"});
    view.refresh();
    // The empty text gives the baseline of dark pixels, such as a caret. The CJK characters and
    // emoji must add more than 40 dark pixels beyond it.
    EXPECT_GT(countPixels(view.viewport(), isInk), empty + 40);
}

TEST_F(ViewFixture, AParagraphTallerThanAnIntCanHoldScrollsToItsEnd)
{
    // At the largest size a line of one paragraph is long enough that its width, and the
    // height of its lines, pass 2^31 twips.
    setParagraphs({std::string(1600000, 'x')});
    CharAttributes largest = view.engine().defaultAttributes();
    // The test uses 510 half-points, that is 255 pt.
    largest.sizeHalfPoints = 510;
    view.engine().selectAll();
    view.engine().applyToSelection(largest);
    view.engine().setCaret(0);
    view.refresh();

    platform::richtext::RichTextEngine& engine = view.engine();
    const int64_t lineHeight = engine.line(0).height;
    EXPECT_GT(engine.lineCount(), 1);
    // Every line has one height, so the total height is the line count times that height, computed
    // in 64 bits.
    EXPECT_EQ(engine.textHeight(), engine.lineCount() * lineHeight);
    EXPECT_GT(engine.textHeight(), int64_t(INT32_MAX));
    // The scroll maximum is the rounded pixel height minus the viewport height, even though the
    // twips total is above INT32_MAX.
    EXPECT_EQ(view.verticalScrollBar()->maximum(),
              std::llround(engine.textHeight() / view.twipsPerPixel()) - view.viewport()->height());

    press(Qt::Key_End, Qt::ControlModifier);
    const int last = engine.caretLine();
    EXPECT_EQ(last, engine.lineCount() - 1);
    // One line's height in pixels is allowed as slack near the end.
    EXPECT_NEAR(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum(), lineHeight / view.twipsPerPixel());
    press(Qt::Key_PageUp);
    EXPECT_LT(engine.caretLine(), last);
    // PageUp moves back at least one line but fewer than 100, so a page is measured in pixels, not
    // in twips that have overflowed.
    EXPECT_GT(engine.caretLine(), last - 100);
}

TEST_F(ViewFixture, OffersBothScrollBarsASingleBorderAndTheIBeam)
{
    EXPECT_NE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(view.lineWidth(), 1);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::IBeamCursor);
}

} // namespace
} // namespace widget_test
