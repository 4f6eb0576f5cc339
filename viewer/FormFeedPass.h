#pragma once

namespace platform {
class TWPRichText;
}

// Turns the paragraphs that hold nothing but a form feed into page breaks: each is removed,
// and the paragraph after a run of them starts a new page, unless the run opens or closes
// the text. Ends with the caret at the start of the text. One pass over the paragraphs, one
// layout, whatever the number of form feeds.
void convertFormFeeds(platform::TWPRichText& view);
