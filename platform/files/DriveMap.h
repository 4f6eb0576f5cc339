#pragma once

#include <QString>

namespace platform {

// Maps a drive-letter path the program hard-codes ("C:\Config.sys", "C:") to a local path:
// "C:" is the root folder unless the machine's registry maps it elsewhere (key
// "System\DriveMap" under HKEY_LOCAL_MACHINE, value named after the drive, e.g. "C:").
// Backslashes after the drive become "/". Other paths come back unchanged.
QString resolveDrivePath(const QString& path);

// True for an existing file (after drive mapping), false for a missing name or a folder.
bool FileExists(const QString& name);

} // namespace platform
