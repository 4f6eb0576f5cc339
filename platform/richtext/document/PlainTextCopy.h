#pragma once

#include "platform/richtext/document/TextDocument.h"
#include "platform/richtext/document/TextRange.h"

#include <QString>

namespace platform::richtext {

// The text of a range as plain text: paragraph ends as newlines but a table cell's end as a
// tab, pictures left out.
QString plainTextOf(const TextDocument& document, const TextRange& range);

} // namespace platform::richtext
