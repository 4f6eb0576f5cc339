#pragma once

#include "platform/richtext/TWPRichText.h"

#include <QStringList>
#include <vector>

namespace testing_env {

// The view's pages as its current layout breaks them: per page the text of each formatted
// line, blanks at either end dropped, empty lines left out (as the recorded pages have them).
inline std::vector<QStringList> layoutPages(platform::TWPRichText& view)
{
    auto& engine = view.engine();
    std::vector<QStringList> pages(static_cast<size_t>(view.NumberOfPages()));
    for (int i = 0; i < engine.lineCount(); ++i) {
        const platform::richtext::FormattedLine line = engine.line(i);
        const QString text = view.Paragraphs().Text(line.paragraph).mid(line.start, line.length).trimmed();
        if (!text.isEmpty())
            pages[static_cast<size_t>(line.page)] << text;
    }
    return pages;
}

} // namespace testing_env
