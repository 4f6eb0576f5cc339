#pragma once

#include <QByteArray>

class QTextDocument;

namespace bench {

// A generated report as users open them: each section a heading, paragraphs with bold,
// italic and coloured runs, a line of tab-aligned figures and a bordered table of several
// rows. The same sections go out as RTF or into a QTextDocument through its cursor.
class TableReport {
public:
    explicit TableReport(int sections) : sections_(sections) {}

    // Enough sections for about `bytes` bytes of RTF.
    static TableReport ofRtfSize(qsizetype bytes);

    int sections() const { return sections_; }
    QByteArray rtf() const;
    void buildInto(QTextDocument& document) const;

private:
    int sections_;
};

} // namespace bench
