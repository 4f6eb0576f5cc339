#pragma once

#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/RichTextEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// An engine over a fixed-width default font, so widths are whole multiples of one advance.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
    {
        fixed.fontName = "Lucida Console";
        fixed.sizeHalfPoints = 22;
        engine.setDefaultAttributes(fixed);
        engine.clear();
    }

    // Replaces the text by these paragraphs, each in the default attributes.
    void setParagraphs(const std::vector<std::string>& paragraphs)
    {
        auto& document = engine.document();
        document.clear(0);
        for (const std::string& text : paragraphs) {
            document.append(text, 0);
            document.endParagraph();
        }
        engine.documentChanged();
    }

    int advance() const { return platform::richtext::measureFont(fixed).advance['x']; }
    int lineHeight() const { return platform::richtext::measureFont(fixed).lineHeight; }

    std::pair<int, int> caretAt() { return {engine.caretColumn(), engine.caretLine()}; }

    platform::richtext::CharAttributes fixed;
    platform::richtext::RichTextEngine engine;
};
