#include "ReaderTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace readers_test;

namespace {

// The lines of tests/fixtures/writers/mixed.md, which two word processors wrote as RTF.
const std::vector<std::string> kLines = {
    "Text in every script",
    "Latin: Gr\u00F6\u00DFe caf\u00E9 na\u00EFve \u2014 \u201Cquoted\u201D \u20AC5",
    "Greek: \u0391\u03B2\u03B3 \u03B4\u03AD\u03BB\u03C4\u03B1",
    "Cyrillic: \u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440",
    "Hebrew: \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",
    "CJK: \u4E2D\u6587 \u65E5\u672C\u8A9E \uD55C\uAD6D\uC5B4",
    "Emoji: \U0001F600 \U0001F44D",
    "Combining: e\u0301cole written as e + U+0301",
};

class RtfFromAnotherWriter : public testing::TestWithParam<const char*> {};

TEST_P(RtfFromAnotherWriter, KeepsEveryScript)
{
    QFile file(QString(FIXTURES_DIR "/writers/") + GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<std::string> shown;
    for (std::string paragraph : loadRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))).paragraphs()) {
        // How a heading's list label shows is not the concern here, only the text.
        paragraph.erase(0, paragraph.find_first_not_of('\t'));
        if (!paragraph.empty())
            shown.push_back(paragraph);
    }
    EXPECT_EQ(shown, kLines);
}

INSTANTIATE_TEST_SUITE_P(Writers, RtfFromAnotherWriter, testing::Values("libreoffice-mixed.rtf", "pandoc-mixed.rtf"));

} // namespace
