/*
 * Compares breakParagraph with breakParagraphByAdvances over thousands of random one-paragraph
 * documents, formats and wrap widths, and requires every LineBreak field of every line to agree.
 * It also checks when breaksAtFixedPitch accepts a paragraph: a fixed-pitch face with no tab or
 * form feed, but not a proportional face or text split into runs of different attributes.
 */
#include "platform/richtext/layout/ParagraphLayout.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>

using namespace platform::richtext;

namespace {

// Packs every LineBreak field into one tuple, so a single EXPECT_EQ compares them all and prints
// both sides when they differ.
auto fields(const LineBreak& l)
{
    return std::tuple(l.start, l.length, l.height, l.ascent, l.width, l.x, l.spread, l.above, l.below);
}

// Words of random lengths between random runs of blanks; `extra` adds characters that are
// not printable ASCII (a tab, a kept form feed) now and then.
std::string randomText(std::mt19937& random, std::string_view extra)
{
    std::string text;
    // Zero words is allowed, so empty paragraphs are tried too.
    const int words = std::uniform_int_distribution(0, 40)(random);
    for (int w = 0; w < words; ++w) {
        // With no blanks before it, a word runs into the one before, giving words longer than 25
        // characters.
        text.append(static_cast<size_t>(std::uniform_int_distribution(0, 3)(random)), ' ');
        const int letters = std::uniform_int_distribution(1, 25)(random);
        for (int k = 0; k < letters; ++k)
            text += static_cast<char>(std::uniform_int_distribution('!', '~')(random));
        if (!extra.empty() && std::uniform_int_distribution(0, 9)(random) == 0)
            text += extra[std::uniform_int_distribution<size_t>(0, extra.size() - 1)(random)];
    }
    // One text in four ends with 1 to 30 blanks, which reach past the wrap edge.
    if (std::uniform_int_distribution(0, 3)(random) == 0)
        text.append(static_cast<size_t>(std::uniform_int_distribution(1, 30)(random)), ' ');
    return text;
}

ParagraphFormat randomFormat(std::mt19937& random, int advance)
{
    ParagraphFormat format;
    format.alignment = static_cast<Alignment>(std::uniform_int_distribution(0, 3)(random));
    format.leftIndent = std::uniform_int_distribution(0, 3)(random) * advance;
    // Steps of half an advance from minus a half to two advances; with an advance of 10 that is
    // -5, 0, 5, 10, 15 or 20, so hanging first lines are covered.
    format.firstIndent = std::uniform_int_distribution(-1, 4)(random) * advance / 2;
    // Right indents are not multiples of the advance, so the space left need not hold a whole
    // number of characters.
    format.rightIndent = std::uniform_int_distribution(0, 2)(random) * 100;
    format.spaceBefore = std::uniform_int_distribution(0, 1)(random) * 120;
    if (std::uniform_int_distribution(0, 3)(random) == 0) {
        format.cell.depth = 1;
        format.cell.left = std::uniform_int_distribution(0, 3000)(random);
        // The cell may be zero advances wide.
        format.cell.right = format.cell.left + std::uniform_int_distribution(0, 40)(random) * advance;
        format.cell.padding = std::uniform_int_distribution(0, 1)(random) * 108;
    }
    return format;
}

TEST(FixedPitchBreak, GivesTheLinesThatSummingAdvancesGives)
{
    CharAttributes fixed;
    fixed.fontName = "Lucida Console";
    // uniformAdvance is 0 for a proportional face, so this assertion checks that the face really
    // is fixed pitch.
    const int advance = measureFont(fixed).uniformAdvance;
    ASSERT_GT(advance, 0);
    std::mt19937 random(20261214);
    int wrapped = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string_view extra = round % 3 == 0 ? "\t\f" : "";
        const std::string text = randomText(random, extra);
        TextDocument document(fixed);
        document.append(text, 0);
        document.setLastFormat(document.paragraphFormats().intern(randomFormat(random, advance)));
        FontTable fonts(document);
        // Widths from 0 to 70 advances plus 0, 1/3 or 2/3 of one, so width zero and widths between
        // character edges both occur.
        const int wrapWidth = std::uniform_int_distribution(0, 70)(random) * advance
                              + std::uniform_int_distribution(0, 2)(random) * advance / 3;
        const LayoutContext context{document, fonts, wrapWidth};
        SCOPED_TRACE(testing::Message() << "text '" << text << "' width " << wrapWidth);

        // The fixed-pitch path must be taken exactly when the text holds no tab or form feed.
        EXPECT_EQ(breaksAtFixedPitch(context, 0), text.find_first_of("\t\f") == std::string::npos);
        std::vector<LineBreak> fast;
        std::vector<LineBreak> summed;
        breakParagraph(context, 0, fast);
        breakParagraphByAdvances(context, 0, summed);
        ASSERT_EQ(fast.size(), summed.size());
        for (size_t i = 0; i < fast.size(); ++i)
            EXPECT_EQ(fields(fast[i]), fields(summed[i])) << "line " << i;
        wrapped += fast.size() > 2;
    }
    // More than 500 of the 3000 rounds must wrap to three lines or more, so the comparison really
    // exercises wrapping.
    EXPECT_GT(wrapped, 500);
}

TEST(FixedPitchBreak, TakesNoProportionalFontNorSeveralRuns)
{
    CharAttributes proportional;
    proportional.fontName = "Arial";
    TextDocument document(proportional);
    document.append("words that wrap", 0);
    FontTable fonts(document);
    EXPECT_FALSE(breaksAtFixedPitch(LayoutContext{document, fonts, 300}, 0));

    CharAttributes fixed;
    fixed.fontName = "Lucida Console";
    CharAttributes bold = fixed;
    bold.bold = true;
    TextDocument mixed(fixed);
    mixed.append("words ", 0);
    mixed.append("that wrap", mixed.attributes().intern(bold));
    FontTable mixedFonts(mixed);
    EXPECT_FALSE(breaksAtFixedPitch(LayoutContext{mixed, mixedFonts, 300}, 0));
}

} // namespace
