/*
 * Checks the single-byte decoder in two ways. The whole-string conversion of bytes 1 to 255 must
 * agree position by position with the per-byte mapping, and four bytes are pinned to fixed code
 * points.
 */
#include "platform/text/Ansi.h"

#include <QString>
#include <gtest/gtest.h>

TEST(Ansi, DecodesEveryByteOfTheWindows1252Page)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    const QString decoded = QString::fromStdString(platform::ansiToUtf8(all));
    ASSERT_EQ(decoded.size(), 255);
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(decoded[c - 1], platform::ansiToUnicode(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(platform::ansiToUnicode(0x80), QChar(0x20AC));
    EXPECT_EQ(platform::ansiToUnicode(0x9F), QChar(0x0178));
    EXPECT_EQ(platform::ansiToUnicode(0x81), QChar(0x0081));
    EXPECT_EQ(platform::ansiToUnicode(0xE9), QChar(0x00E9));
}
