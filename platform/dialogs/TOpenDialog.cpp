/*
 * Keeps the Open dialog's settings, normalising the initial folder and cutting the file name.
 * Execute packs them into an OpenRequest for the current seam and takes back the file name and
 * filter index only on acceptance, so a cancel keeps both.
 */
#include "platform/dialogs/TOpenDialog.h"

#include "platform/dialogs/ModalSeam.h"
#include "platform/files/DriveMap.h"

namespace platform {
namespace {

constexpr qsizetype maxFileNameLength = 260;

bool isDelimiter(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

void TOpenDialog::SetInitialDir(const QString& dir)
{
    const qsizetype length = dir.size();
    // "/tmp/" becomes "/tmp", while "/" and "C:\" stay; only one delimiter goes, so "a//" becomes
    // "a/".
    const bool dropDelimiter = length > 1 && isDelimiter(dir.back()) && dir[length - 2] != QLatin1Char(':');
    initialDir_ = dropDelimiter ? dir.left(length - 1) : dir;
}

QList<QPair<QString, QString>> TOpenDialog::FilterEntries() const
{
    const QStringList parts = filter_.split(QLatin1Char('|'));
    QList<QPair<QString, QString>> entries;
    // An odd count drops the last label: "Text|*.txt|All" gives one entry, and an empty filter
    // gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append({parts[i], parts[i + 1]});
    return entries;
}

void TOpenDialog::SetFileName(const QString& name)
{
    fileName_ = name.left(maxFileNameLength);
}

bool TOpenDialog::Execute()
{
    OpenRequest request;
    request.initialDir = initialDir_;
    // The directory goes both as held and as the local folder the drive map resolves it to.
    request.initialFolder = resolveDrivePath(initialDir_);
    request.filters = FilterEntries();
    request.filterIndex = filterIndex_;
    request.fileName = fileName_;
    request.fileMustExist = (Options & ofFileMustExist) != 0;
    request.hideReadOnly = (Options & ofHideReadOnly) != 0;
    const OpenAnswer answer = ModalSeam::current().open(request);
    if (!answer.accepted)
        return false;
    fileName_ = answer.fileName;
    filterIndex_ = answer.filterIndex;
    return true;
}

} // namespace platform
