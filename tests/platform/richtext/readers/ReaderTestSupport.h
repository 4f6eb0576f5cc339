/*
 * Shared helpers for the reader tests. Loaded makes a TextDocument cleared to an interned set of
 * caller attributes. loadRtf and loadPlainText run one reader into it and check the document's
 * invariants. Accessors then turn the result into paragraph strings, page-break flags or
 * per-character attributes for comparison. TextCase and RtfText let each test file add its own
 * parameterised cases to one shared RTF-to-paragraphs test.
 */
#pragma once

#include "DocumentInvariants.h"

#include "platform/richtext/readers/DocumentReaders.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace readers_test {

using platform::richtext::CharAttributes;
using platform::richtext::TextDocument;

// The attributes a caller hands the readers: deliberately unlike the document's defaults.
inline CharAttributes callerAttributes()
{
    CharAttributes a;
    a.fontName = "Lucida Console";
    a.sizeHalfPoints = 20;
    return a;
}

inline std::vector<std::string> paragraphsOf(const TextDocument& document)
{
    std::vector<std::string> texts;
    for (int p = 0; p < document.paragraphCount(); ++p)
        texts.emplace_back(document.text(p));
    return texts;
}

// A document filled by one reader, as the view fills it: cleared to the caller's attributes.
struct Loaded {
    TextDocument document;
    int attr = 0;

    // Interns the caller's attributes first so attr is a valid index before clear uses it; the
    // loaders then pass the same attr on to the reader.
    explicit Loaded(const CharAttributes& callers = callerAttributes())
    {
        attr = document.attributes().intern(callers);
        document.clear(attr);
    }

    std::vector<std::string> paragraphs() const { return paragraphsOf(document); }

    std::vector<bool> pageBreaks() const
    {
        std::vector<bool> flags;
        for (int p = 0; p < document.paragraphCount(); ++p)
            flags.push_back(document.newPageBefore(p));
        return flags;
    }

    std::string joined() const
    {
        std::string all;
        for (const std::string& p : paragraphs())
            all += p;
        return all;
    }

    // Maps a character to its stored attribute index, then resolves that index through the
    // document's own attribute table; offset counts characters from 0 within the paragraph.
    const CharAttributes& attributesAt(int paragraph, int offset) const
    {
        return document.attributes().at(document.attrAt(paragraph, offset));
    }
};

inline Loaded loadRtf(std::string_view content, const CharAttributes& callers = callerAttributes())
{
    Loaded loaded(callers);
    platform::richtext::readRtf(content, loaded.document, loaded.attr);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void. The test expects invariantViolation to report nothing.
    EXPECT_EQ(invariantViolation(loaded.document), "");
    return loaded;
}

inline Loaded loadPlainText(std::string_view content, bool keepFormFeeds)
{
    Loaded loaded;
    platform::richtext::readPlainText(std::string(content), loaded.document, loaded.attr, keepFormFeeds);
    EXPECT_EQ(invariantViolation(loaded.document), "");
    return loaded;
}

// An RTF text and the paragraphs it must give; the test is RtfText.GivesTheParagraphs,
// instantiated for each topic.
struct TextCase {
    const char* name;
    std::string rtf;
    std::vector<std::string> paragraphs;
};

// Lets gtest print a case by its name instead of its bytes when a parameterised test fails.
inline std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class RtfText : public testing::TestWithParam<TextCase> {};

} // namespace readers_test
