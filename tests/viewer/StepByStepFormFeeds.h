#pragma once

#include "platform/richtext/TWPRichText.h"

// The form-feed pass as a sequence of single-paragraph steps: test a paragraph, empty and
// delete it, put the caret on the paragraph that moved up and flag it. Each step lays the
// text out again, so the work grows with the form feeds times the text.
inline void convertFormFeedsStepByStep(platform::TWPRichText& view)
{
    auto& paragraphs = view.Paragraphs();
    int i = 0;
    while (i < paragraphs.Count()) {
        if (paragraphs.Text(i) != QString(QChar(12))) {
            ++i;
            continue;
        }
        paragraphs.SetText(i, QString());
        paragraphs.Delete(i);
        if (i > 0 && i < paragraphs.Count()) {
            int position = i;
            for (int k = 0; k < i; ++k)
                position += static_cast<int>(paragraphs.Text(k).size());
            view.MoveCaretToPosition(position);
            view.SetNewPageBefore(true);
        }
    }
    view.MoveCaretToLine(0);
}
