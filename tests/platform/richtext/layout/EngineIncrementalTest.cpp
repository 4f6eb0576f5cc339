/*
 * Runs two hundred random edits over a wrapped, paginated text and checks after each one that the
 * engine's incremental layout equals one rebuilt in full. Snapshot gathers every line's placement
 * with the page count and text length, so the two layouts compare with one equality.
 */
#include "../EngineFixture.h"

#include <random>

using platform::richtext::FormattedLine;

namespace {

struct Snapshot {
    std::vector<std::tuple<int, int, int, int, int, int>> lines; // paragraph, start, length, top, height, page
    int pages = 0;
    int length = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(platform::richtext::RichTextEngine& engine)
{
    Snapshot s;
    for (int i = 0; i < engine.lineCount(); ++i) {
        const FormattedLine l = engine.line(i);
        s.lines.emplace_back(l.paragraph, l.start, l.length, l.top, l.height, l.page);
    }
    s.pages = engine.numberOfPages();
    s.length = engine.textLength();
    return s;
}

} // namespace

// Edits renew only what they touch; the result must equal a layout made from scratch.
TEST_F(EngineFixture, IncrementalLayoutMatchesAFreshOne)
{
    // A fixed seed gives every run of the test the same sequence of edits.
    std::mt19937 random(7);
    std::vector<std::string> paragraphs;
    for (int i = 0; i < 300; ++i)
        paragraphs.push_back(std::string(random() % 30, 'a' + static_cast<char>(i % 26)) + (i % 3 ? " tail words" : ""));
    setParagraphs(paragraphs);
    const int wrap = 12 * advance();
    engine.setWrapWidth(wrap);
    platform::richtext::PageSettings page;
    // Pages hold seven plain lines, so edits move page breaks often.
    page.height = page.marginTop + page.marginBottom + 7 * lineHeight();
    engine.setPageSettings(page);
    auto& document = engine.document();
    platform::richtext::CharAttributes large = fixed;
    large.sizeHalfPoints = 40;
    const int largeId = document.attributes().intern(large);

    for (int step = 0; step < 200; ++step) {
        // Drawn anew each step because removing paragraphs shrinks the count.
        const int p = static_cast<int>(random() % static_cast<unsigned>(document.paragraphCount()));
        switch (random() % 5) {
        case 0:
            engine.setParagraphText(p, std::string(random() % 40, 'x') + " y");
            break;
        case 1:
            engine.setNewPageBefore(p, random() % 2);
            break;
        case 2:
            document.restyle(p, 1, 5, [&](int) { return largeId; });
            // restyle edits the document directly, so the engine must be told; the other cases go
            // through engine calls.
            engine.documentChanged();
            break;
        case 3: {
            const int some[] = {p};
            engine.removeParagraphs(some);
            break;
        }
        default:
            engine.setCaret(engine.positionOf(p, 0));
            break;
        }
        const Snapshot incremental = snapshot(engine);
        // Changing the wrap width and back makes the engine lay out everything again, which gives
        // the reference layout.
        engine.setWrapWidth(wrap + 1);
        engine.setWrapWidth(wrap);
        ASSERT_EQ(incremental, snapshot(engine)) << "step " << step;
    }
}
