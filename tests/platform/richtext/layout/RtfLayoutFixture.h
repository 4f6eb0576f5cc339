#pragma once

#include "../EngineFixture.h"
#include "platform/richtext/readers/DocumentReaders.h"

#include <string_view>

// An engine over a fixed-width default font holding an RTF fixture, as the view lays it out
// at the page's text width.
class RtfLayoutFixture : public EngineFixture {
protected:
    static constexpr int kTextWidth = 12240 - 2 * 900;

    void load(std::string_view rtf)
    {
        auto& document = engine.document();
        document.clear(0);
        platform::richtext::readRtf(rtf, document, 0);
        engine.documentChanged();
    }

    // x where character `offset` of formatted line `line` starts, from the text's left edge.
    int edge(int line, int offset) { return engine.characterEdges(line)[static_cast<size_t>(offset)]; }
};
