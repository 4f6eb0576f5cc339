/*
 * Checks convertFormFeeds against the step-by-step reference pass on the same text. A paragraph
 * made only of a form feed is removed, and the paragraph after it starts a new page. Each run
 * fills both views with the same paragraphs and page flags, runs one pass on each, and compares
 * text, flags, page count and the caret's final position at the start.
 */
#include "viewer/FormFeedPass.h"

#include "StepByStepFormFeeds.h"

#include "platform/richtext/TWPRichText.h"

#include <gtest/gtest.h>
#include <random>

using platform::TWPRichText;

namespace {

const std::string kFormFeed = "\f";

// A paragraph of the test texts: its characters and whether it already starts a page.
struct Paragraph {
    std::string text;
    bool newPage = false;
    bool operator==(const Paragraph&) const = default;
};
using Text = std::vector<Paragraph>;

// Rebuilds the document paragraph by paragraph, with each page flag set after its paragraph ends,
// then tells the view the document changed so layout and page count are redone.
void fill(TWPRichText& view, const Text& text)
{
    view.Paragraphs().Clear();
    auto& document = view.engine().document();
    for (const Paragraph& p : text) {
        document.append(p.text, 0);
        document.endParagraph();
        document.setLastNewPageBefore(p.newPage);
    }
    view.engine().documentChanged();
}

Text contents(TWPRichText& view)
{
    const auto& document = view.engine().document();
    Text text;
    for (int i = 0; i < document.paragraphCount(); ++i)
        text.push_back({std::string(document.text(i)), document.newPageBefore(i)});
    return text;
}

class FormFeedPass : public ::testing::Test {
protected:
    FormFeedPass()
    {
        // A short page, so that overflow and breaks both shape the page count.
        platform::richtext::PageSettings page;
        // Leaves 1000 units of text height between the margins, so a long paragraph can overflow
        // onto another page.
        page.height = page.marginTop + page.marginBottom + 1000;
        for (TWPRichText* view : {&ours, &reference})
            view->SetPage(page);
    }

    // Runs both passes on the text; expects the same text, flags and pages, and the caret
    // at the start.
    Text runBoth(const Text& text)
    {
        fill(ours, text);
        fill(reference, text);
        // Puts the caret at the end first, so a pass that does not reset it fails the caret
        // checks.
        ours.MoveCaretToPosition(ours.engine().textLength());
        convertFormFeeds(ours);
        convertFormFeedsStepByStep(reference);
        const Text result = contents(ours);
        EXPECT_EQ(result, contents(reference));
        EXPECT_EQ(ours.NumberOfPages(), reference.NumberOfPages());
        EXPECT_EQ(ours.engine().caretPosition(), 0);
        EXPECT_EQ(ours.CaretLine(), 0);
        EXPECT_EQ(ours.CaretColumn(), 0);
        return result;
    }

    TWPRichText ours;
    TWPRichText reference;
};

struct EdgeCase {
    const char* name;
    Text before;
    Text after;
    int pages;   // -1 where the count depends on the font's width
};

} // namespace

TEST_F(FormFeedPass, EdgeCases)
{
    const std::string wide(400, 'w');
    // Empty text and form-feed-only texts end as one empty paragraph with 0 pages. A form feed
    // first or last is dropped with no flag, and a run of them gives one flag on the next
    // paragraph. A form feed with other characters is kept, and an empty paragraph after a form
    // feed takes the flag.
    const EdgeCase cases[] = {
        {"empty text", {}, {{""}}, 0},
        {"no form feed", {{"A"}, {"B"}}, {{"A"}, {"B"}}, 1},
        {"between two paragraphs", {{"A"}, {kFormFeed}, {"B"}}, {{"A"}, {"B", true}}, 2},
        {"first", {{kFormFeed}, {"A"}, {"B"}}, {{"A"}, {"B"}}, 1},
        {"last", {{"A"}, {"B"}, {kFormFeed}}, {{"A"}, {"B"}}, 1},
        {"a run", {{"A"}, {kFormFeed}, {kFormFeed}, {kFormFeed}, {"B"}}, {{"A"}, {"B", true}}, 2},
        {"only form feeds", {{kFormFeed}, {kFormFeed, true}}, {{""}}, 0},
        {"one form feed", {{kFormFeed}}, {{""}}, 0},
        {"form feeds with other characters",
         {{"\fHeading"}, {"text\f"}, {"\f "}},
         {{"\fHeading"}, {"text\f"}, {"\f "}},
         1},
        {"after a wrapped paragraph", {{wide}, {kFormFeed}, {"B"}}, {{wide}, {"B", true}}, -1},
        {"already flagged", {{"A"}, {kFormFeed}, {"B", true}}, {{"A"}, {"B", true}}, 2},
        {"a flagged form feed in a run", {{"A"}, {kFormFeed, true}, {kFormFeed}, {"B"}}, {{"A"}, {"B", true}}, 2},
        {"an empty paragraph after it", {{"A"}, {kFormFeed}, {""}, {"B"}}, {{"A"}, {"", true}, {"B"}}, 2},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runBoth(c.before), c.after);
        // A count of -1 skips the page check, while the comparison with the reference still runs.
        if (c.pages >= 0) {
            EXPECT_EQ(ours.NumberOfPages(), c.pages);
        }
    }
}

TEST_F(FormFeedPass, MatchesTheStepByStepPassOnRandomTexts)
{
    // A fixed seed gives the same 300 texts on every run. The form feed appears twice in the
    // pieces, so it comes up more often.
    std::mt19937 random(20261214);
    const std::string pieces[] = {kFormFeed, kFormFeed, "x", "", "two words", "\fx", std::string(150, 'y')};
    for (int round = 0; round < 300; ++round) {
        // Up to 24 paragraphs, each flagged as starting a page about one time in five.
        Text text(random() % 25);
        for (Paragraph& p : text) {
            p.text = pieces[random() % std::size(pieces)];
            p.newPage = random() % 5 == 0;
        }
        SCOPED_TRACE(round);
        runBoth(text);
    }
}
