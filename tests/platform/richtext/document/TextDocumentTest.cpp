#include "platform/richtext/document/TextDocument.h"

#include <gtest/gtest.h>

using platform::richtext::CharAttributes;
using platform::richtext::Run;
using platform::richtext::TextDocument;

namespace {

TextDocument threeParagraphs(int& boldId)
{
    TextDocument document;
    CharAttributes bold;
    bold.bold = true;
    boldId = document.attributes().intern(bold);
    document.append("one", 0);
    document.append("ONE", boldId);
    document.endParagraph();
    document.append("two", boldId);
    document.endParagraph();
    document.append("three", 0);
    return document;
}

std::vector<std::pair<int, int>> runsOf(const TextDocument& document, int paragraph)
{
    std::vector<std::pair<int, int>> out;
    for (const Run& run : document.runs(paragraph))
        out.emplace_back(run.start, run.attr);
    return out;
}

} // namespace

TEST(TextDocument, BuildsParagraphsWithRunsCarriedOverParagraphEnds)
{
    int bold = 0;
    const TextDocument document = threeParagraphs(bold);
    ASSERT_EQ(document.paragraphCount(), 3);
    EXPECT_EQ(document.text(0), "oneONE");
    EXPECT_EQ(runsOf(document, 0), (std::vector<std::pair<int, int>>{{0, 0}, {3, bold}}));
    EXPECT_EQ(runsOf(document, 1), (std::vector<std::pair<int, int>>{{0, bold}}));
    EXPECT_EQ(document.attrAt(0, 2), 0);
    EXPECT_EQ(document.attrAt(0, 3), bold);
    EXPECT_EQ(document.text(2), "three");
}

TEST(TextDocument, EditsKeepOtherParagraphsWhole)
{
    int bold = 0;
    TextDocument document = threeParagraphs(bold);
    document.setText(1, "a much longer second paragraph");
    document.setText(0, "1");
    EXPECT_EQ(document.text(0), "1");
    EXPECT_EQ(runsOf(document, 0), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(document.text(1), "a much longer second paragraph");
    EXPECT_EQ(document.attrAt(1, 5), bold);
    document.append("!", 0);
    EXPECT_EQ(document.text(2), "three!");
    const int both[] = {0, 2};
    document.remove(both);
    ASSERT_EQ(document.paragraphCount(), 1);
    EXPECT_EQ(document.text(0), "a much longer second paragraph");
    const int first[] = {0};
    document.remove(first);
    ASSERT_EQ(document.paragraphCount(), 1);
    EXPECT_EQ(document.text(0), "");
    EXPECT_EQ(document.attrAt(0, 0), bold);
}

TEST(TextDocument, ManyReplacedTextsStayReadable)
{
    TextDocument document;
    for (int i = 0; i < 100; ++i) {
        document.append("paragraph", 0);
        document.endParagraph();
    }
    for (int round = 0; round < 200; ++round)
        for (int i = 0; i < 100; ++i)
            document.setText(i, std::string(static_cast<size_t>(round % 50 + i % 7), 'a' + static_cast<char>(i % 26)));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(document.text(i), std::string(static_cast<size_t>(199 % 50 + i % 7), 'a' + static_cast<char>(i % 26)));
}

TEST(TextDocument, AdoptedTextTakesEditsLikeAppendedText)
{
    TextDocument document;
    document.adoptText(std::string("--one\r\nt\xC3\xA9o--three"));
    document.addParagraph(2, 3, 0, true);
    document.addParagraph(7, 4, 0, false);
    document.addParagraph(13, 5, 0, true);
    ASSERT_EQ(document.paragraphCount(), 3);
    EXPECT_EQ(document.text(1), "t\u00E9o");
    EXPECT_EQ(document.length(1), 3);
    document.append("!", 0);
    document.setText(0, "a much longer first paragraph");
    // Enough replaced text that the document packs what is left, gaps between spans included.
    for (int round = 0; round < 2000; ++round)
        document.setText(1, std::string(static_cast<size_t>(40 + round % 9), 'x'));
    const int middle[] = {1};
    document.remove(middle);
    ASSERT_EQ(document.paragraphCount(), 2);
    EXPECT_EQ(document.text(0), "a much longer first paragraph");
    EXPECT_EQ(document.text(1), "three!");
}

TEST(TextDocument, RestylingSplitsAndMergesRuns)
{
    int bold = 0;
    TextDocument document = threeParagraphs(bold);
    const auto toggle = [bold](int attr) { return attr == bold ? 0 : bold; };
    document.restyle(0, 2, 4, toggle);
    EXPECT_EQ(runsOf(document, 0), (std::vector<std::pair<int, int>>{{0, 0}, {2, bold}, {3, 0}, {4, bold}}));
    document.restyle(0, 0, 6, [](int) { return 0; });
    EXPECT_EQ(runsOf(document, 0), (std::vector<std::pair<int, int>>{{0, 0}}));
    document.restyle(2, 5, 5, toggle);
    EXPECT_EQ(runsOf(document, 2), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(TextDocument, ChangesNameTheParagraphsTouched)
{
    int bold = 0;
    TextDocument document = threeParagraphs(bold);
    EXPECT_TRUE(document.changes().all);
    document.forgetChanges();
    document.setNewPageBefore(1, true);
    document.setText(2, "changed");
    EXPECT_EQ(document.changes().paragraphs, (std::vector<int>{1, 2}));
    EXPECT_TRUE(document.newPageBefore(1));
    const int first[] = {0};
    document.remove(first);
    EXPECT_TRUE(document.changes().all);
    EXPECT_TRUE(document.newPageBefore(0));
}

TEST(TextDocumentCharacters, CountsWhatTheUserSeesAsOneCharacter)
{
    TextDocument document;
    document.append("a\u00E9\u4E2D\U0001F600e\u0301\U0001F1E9\U0001F1EAz", 0);
    EXPECT_EQ(document.length(0), 7);
    EXPECT_EQ(document.string(0, 3, 5), QString::fromUtf8("\U0001F600e\u0301"));
    EXPECT_EQ(document.byteOffset(0, 1), 1u);
    EXPECT_EQ(document.byteOffset(0, 2), 3u);
    EXPECT_EQ(document.byteOffset(0, 7), document.text(0).size());
    EXPECT_EQ(document.string(0, 0, 7).toStdString(), document.text(0));
}

TEST(TextDocumentCharacters, APairOfSurrogatesIsNeverCut)
{
    TextDocument document;
    document.append("੩: 😀 x", 0);
    EXPECT_EQ(document.length(0), 6);
    EXPECT_EQ(document.string(0, 3, 4), QString::fromUtf8("😀"));
}

TEST(TextDocumentCharacters, AZeroWidthNoBreakSpaceFirstIsACharacter)
{
    TextDocument document;
    document.append("﻿a", 0);
    EXPECT_EQ(document.length(0), 2);
    EXPECT_EQ(document.string(0, 0, 1), QString(QChar(0xFEFF)));
}

TEST(TextDocumentCharacters, AnAccentAppendedLaterJoinsItsLetter)
{
    TextDocument document;
    CharAttributes bold;
    bold.bold = true;
    const int boldId = document.attributes().intern(bold);
    document.append("ae", 0);
    document.append("\u0301", boldId);
    EXPECT_EQ(document.length(0), 2);
    EXPECT_EQ(document.runs(0).size(), 1u);
    document.append("x", boldId);
    EXPECT_EQ(document.length(0), 3);
    EXPECT_EQ(document.attrAt(0, 1), 0);
    EXPECT_EQ(document.attrAt(0, 2), boldId);
}

TEST(TextDocumentCharacters, EditedParagraphsCountTheirNewText)
{
    TextDocument document;
    document.append("\u4E2D\u6587", 0);
    document.endParagraph();
    document.append("ascii", 0);
    document.setText(0, "ab");
    document.setText(1, "\u03B1\u03B2\u03B3");
    EXPECT_EQ(document.length(0), 2);
    EXPECT_TRUE(document.characterEnds(0).empty());
    EXPECT_EQ(document.length(1), 3);
    EXPECT_EQ(document.string(1, 1, 2), QString::fromUtf8("\u03B2"));
}
