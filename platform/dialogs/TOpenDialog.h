#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

enum TOpenOption : unsigned { ofHideReadOnly = 1, ofFileMustExist = 2 };

// The Open dialog with the class library's rules for its settings.
class TOpenDialog {
public:
    // Drops one trailing path delimiter, unless it is the only character or follows a ":".
    void SetInitialDir(const QString& dir);
    QString InitialDir() const { return initialDir_; }
    // Pairs of label and pattern separated by "|"; a label without a pattern is ignored.
    void SetFilter(const QString& filter) { filter_ = filter; }
    QString Filter() const { return filter_; }
    QList<QPair<QString, QString>> FilterEntries() const;
    int FilterIndex() const { return filterIndex_; }     // 1-based; kept from the last choice
    void SetFileName(const QString& name);               // cut to 260 characters
    QString FileName() const { return fileName_; }
    unsigned Options = 0;

    // Modal; true only when a file was chosen, FileName then holding its full path.
    bool Execute();

private:
    QString initialDir_;
    QString filter_;
    int filterIndex_ = 1;
    QString fileName_;
};

} // namespace platform
