#pragma once

#include "platform/richtext/document/TextDocument.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <string>

namespace readers_test {

// The first broken rule of the document's shape, or an empty text: at least one paragraph,
// well-formed UTF-8 whose characters end where the text's do, runs starting at 0 and
// ascending within the text, every run naming interned attributes; the same for every
// document kept aside. Free of test frameworks so the fuzzer checks the same rules.
inline std::string invariantViolation(const platform::richtext::TextDocument& document)
{
    if (document.paragraphCount() < 1)
        return "no paragraph";
    for (int p = 0; p < document.paragraphCount(); ++p) {
        const auto runs = document.runs(p);
        const std::string where = "paragraph " + std::to_string(p) + ": ";
        if (!platform::isValidUtf8(document.text(p)))
            return where + "text not well-formed UTF-8";
        const auto ends = document.characterEnds(p);
        if (!ends.empty() && (ends.back() != document.text(p).size() || !std::is_sorted(ends.begin(), ends.end())
                              || std::adjacent_find(ends.begin(), ends.end()) != ends.end()))
            return where + "character ends not ascending to the text's end";
        if (runs.empty() || runs.front().start != 0)
            return where + "first run not at 0";
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].attr < 0 || runs[r].attr >= document.attributes().size())
                return where + "run with unknown attributes";
            if (r > 0 && (runs[r].start <= runs[r - 1].start || runs[r].start >= document.length(p)))
                return where + "runs not ascending within the text";
        }
    }
    for (int a = 0; a < document.asideCount(); ++a) {
        const std::string violation = invariantViolation(document.aside(a));
        if (!violation.empty())
            return "aside " + std::to_string(a) + ": " + violation;
    }
    return {};
}

} // namespace readers_test
