#include "platform/text/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsTheWindows1252Page)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (c < 0x80 || c >= 0xA0 || platform::ansiToUnicode(static_cast<unsigned char>(c)).unicode() >= 0x100)
            all.push_back(static_cast<char>(c));
    EXPECT_EQ(platform::toAnsi(platform::fromAnsi(all)), all);
    EXPECT_EQ(platform::fromAnsi("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::toAnsi(QString(QChar(0x4E2D))), "?");
}
