/*
 * Collects the form-feed indices, and the page-start indices as they will be after removal, in one
 * scan; it then deletes and marks in bulk, so no index shifts midway.
 */
#include "FormFeedPass.h"

#include "platform/richtext/TWPRichText.h"

#include <vector>

void convertFormFeeds(platform::TWPRichText& view)
{
    platform::TWPParagraphs& paragraphs = view.Paragraphs();
    const int count = paragraphs.Count();
    std::vector<int> formFeeds;
    std::vector<int> pageStarts;   // indices in the text as it is after the removal
    int kept = 0;
    bool breakPending = false;
    for (int i = 0; i < count; ++i) {
        if (paragraphs.IsFormFeed(i)) {
            formFeeds.push_back(i);
            // Example [FF,A,FF,FF,B,FF]: the leading FF marks nothing, B (kept index 1) starts a
            // page, and the trailing FF sets nothing.
            breakPending = kept > 0;
            continue;
        }
        if (breakPending)
            pageStarts.push_back(kept);
        breakPending = false;
        ++kept;
    }
    paragraphs.DeleteMany(formFeeds);
    for (int index : pageStarts)
        paragraphs.SetNewPageBefore(index, true);
    view.MoveCaretToLine(0);
}
