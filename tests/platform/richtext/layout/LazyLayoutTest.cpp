#include "platform/richtext/RichTextEngine.h"
#include "platform/richtext/readers/DocumentReaders.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using platform::richtext::FormattedLine;
using platform::richtext::RichTextEngine;

namespace {

// Paragraphs empty, short and long, in two faces and sizes, some starting a page, some in
// table rows of cells side by side.
std::string randomRtf(std::mt19937& random, int paragraphs, bool tables = true)
{
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Lucida Console;}{\\f1 Liberation Serif;}}";
    for (int p = 0; p < paragraphs; ++p) {
        if (pick(20) == 0)
            rtf += "\\page ";
        if (tables && pick(15) == 0) {
            const int cells = 2 + pick(3);
            rtf += "\\trowd";
            for (int c = 1; c <= cells; ++c)
                rtf += "\\cellx" + std::to_string(c * 2400);
            for (int c = 0; c < cells; ++c) {
                rtf += "\\pard\\intbl ";
                for (int w = pick(30); w > 0; --w)
                    rtf += std::string(static_cast<size_t>(1 + pick(9)), 'c') + (pick(5) == 0 ? "\\par " : " ");
                rtf += "\\cell ";
            }
            rtf += "\\row\n";
            continue;
        }
        rtf += pick(8) == 0 ? "\\pard\\sb120\\sa60 " : "\\pard ";
        const int kind = pick(10);
        const int words = kind < 2 ? 0 : kind < 7 ? 1 + pick(6) : 20 + pick(200);
        for (int w = 0; w < words; ++w) {
            if (pick(12) == 0)
                rtf += pick(2) ? "\\f1\\fs32 " : "\\f0\\fs20 ";
            rtf += std::string(static_cast<size_t>(1 + pick(12)), static_cast<char>('a' + pick(26)));
            rtf += ' ';
        }
        rtf += "\\par\n";
    }
    return rtf + "}";
}

void load(RichTextEngine& engine, const std::string& rtf, int wrapWidth)
{
    engine.setWrapWidth(wrapWidth);
    engine.document().clear(0);
    platform::richtext::readRtf(rtf, engine.document(), 0);
    engine.documentChanged();
}

// Forgets every line laid out and lays the whole text out again.
void layOutAfresh(RichTextEngine& engine)
{
    const int width = engine.wrapWidth();
    engine.setWrapWidth(width + 1);
    engine.setWrapWidth(width);
    engine.lineCount();
}

void expectSameLine(const FormattedLine& a, const FormattedLine& b)
{
    EXPECT_EQ(a.paragraph, b.paragraph);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.page, b.page);
}

// Every line of both engines, and their totals, alike.
void expectSameLayout(RichTextEngine& lazy, RichTextEngine& eager)
{
    ASSERT_EQ(lazy.lineCount(), eager.lineCount());
    EXPECT_EQ(lazy.textHeight(), eager.textHeight());
    EXPECT_EQ(lazy.numberOfPages(), eager.numberOfPages());
    for (int i = 0; i < eager.lineCount(); ++i)
        expectSameLine(lazy.line(i), eager.line(i));
}

struct Case {
    unsigned seed;
    int wrapWidth;
};

class LazyLayout : public ::testing::TestWithParam<Case> {};

// One engine laid out whole afresh after every change, the other asked in random order and
// kept up to date by its edits: every answer is the same.
TEST_P(LazyLayout, AnswersAsTheWholeLayoutDoesInAnyOrder)
{
    std::mt19937 random(GetParam().seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(std::max(1, n))); };
    const std::string rtf = randomRtf(random, 300 + pick(400));
    RichTextEngine eager;
    RichTextEngine lazy;
    load(eager, rtf, GetParam().wrapWidth);
    load(lazy, rtf, GetParam().wrapWidth);
    eager.lineCount();

    for (int step = 0; step < 400; ++step) {
        const int lines = eager.lineCount();
        const int positions = eager.textLength() + 1;
        SCOPED_TRACE(step);
        switch (pick(11)) {
        case 0: case 1: case 2: {
            // Indices before the first line and past the last clamp.
            const int i = pick(lines + 3) - 1;
            expectSameLine(lazy.line(i), eager.line(i));
            EXPECT_EQ(lazy.hasLine(i), eager.hasLine(i));
            break;
        }
        case 3: {
            const int64_t y = static_cast<int64_t>(pick(static_cast<int>(eager.textHeight() / 16) + 100)) * 16;
            EXPECT_EQ(lazy.lineAtY(y), eager.lineAtY(y));
            break;
        }
        case 4: {
            const int position = pick(positions);
            EXPECT_EQ(lazy.lineOfPosition(position), eager.lineOfPosition(position));
            lazy.setCaret(position);
            eager.setCaret(position);
            EXPECT_EQ(lazy.caretLine(), eager.caretLine());
            EXPECT_EQ(lazy.caretColumn(), eager.caretColumn());
            break;
        }
        case 5:
            if (pick(8) == 0)
                EXPECT_EQ(lazy.numberOfPages(), eager.numberOfPages());
            break;
        case 6: {
            // Two paragraphs far apart changed before the layout hears of either.
            for (int edit = 0; edit < 2; ++edit) {
                const int paragraph = pick(eager.document().paragraphCount());
                const std::string text(static_cast<size_t>(pick(3) * pick(900)), 'w');
                lazy.document().setText(paragraph, text);
                eager.document().setText(paragraph, text);
            }
            lazy.documentChanged();
            eager.documentChanged();
            layOutAfresh(eager);
            break;
        }
        case 7: {
            const int paragraph = pick(eager.document().paragraphCount());
            const int count = 1 + pick(100);
            std::vector<int> removed;
            for (int p = paragraph; p < std::min(eager.document().paragraphCount(), paragraph + count); ++p)
                removed.push_back(p);
            lazy.removeParagraphs(removed);
            eager.removeParagraphs(removed);
            layOutAfresh(eager);
            break;
        }
        case 8: {
            const int paragraph = pick(eager.document().paragraphCount());
            const bool flag = pick(2) == 0;
            lazy.setNewPageBefore(paragraph, flag);
            eager.setNewPageBefore(paragraph, flag);
            layOutAfresh(eager);
            break;
        }
        case 9: {
            const int paragraph = pick(eager.document().paragraphCount());
            const std::string text(static_cast<size_t>(pick(400)), 'v');
            lazy.setParagraphText(paragraph, text);
            eager.setParagraphText(paragraph, text);
            layOutAfresh(eager);
            break;
        }
        case 10: {
            platform::richtext::PageSettings page;
            page.height = 4000 + pick(12000);
            lazy.setPageSettings(page);
            eager.setPageSettings(page);
            layOutAfresh(eager);
            break;
        }
        }
    }
    expectSameLayout(lazy, eager);
}

INSTANTIATE_TEST_SUITE_P(TextsAndWidths, LazyLayout,
                         ::testing::Values(Case{1, 1500}, Case{2, 4000}, Case{3, 10440}, Case{4, 700},
                                           Case{5, 2500}, Case{6, 10440}));

// A text laid out from its first screen on equals the same text laid out whole when first
// asked, line by line from the end backwards.
TEST(LazyLayoutFromTheEnd, LinesAskedLastFirstMatchTheWholeLayout)
{
    std::mt19937 random(7);
    const std::string rtf = randomRtf(random, 500);
    RichTextEngine eager;
    RichTextEngine lazy;
    load(eager, rtf, 3000);
    load(lazy, rtf, 3000);
    const int lines = eager.lineCount();
    ASSERT_GT(lines, 500);
    EXPECT_EQ(lazy.line(0).top, 0);
    for (int i = lines - 1; i >= 0; i -= 7)
        expectSameLine(lazy.line(i), eager.line(i));
    expectSameLayout(lazy, eager);
}

// Thousands of blocks of plain paragraphs asked at once are laid out on several threads; the same text laid out a
// step at a time, each step on one thread, gives the same lines.
TEST(LazyLayoutAtOnce, ManyBlocksTogetherMatchTheLayoutStepByStep)
{
    std::mt19937 random(8);
    const std::string rtf = randomRtf(random, 17000, false);
    RichTextEngine stepwise;
    RichTextEngine atOnce;
    load(stepwise, rtf, 10440);
    load(atOnce, rtf, 10440);
    for (int steps = 0; !stepwise.layoutComplete(); ++steps) {
        ASSERT_LT(steps, 1000);
        stepwise.layOutMore();
    }
    EXPECT_FALSE(atOnce.layoutComplete());
    expectSameLayout(atOnce, stepwise);
    EXPECT_EQ(atOnce.widestLine(), stepwise.widestLine());
}

} // namespace
