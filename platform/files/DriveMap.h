#pragma once

#include <QString>

namespace platform {

// Maps a drive-letter path the program hard-codes ("C:\Config.sys", "C:", "C:/") to a local path:
// "C:" is the root folder unless the machine's registry maps it elsewhere (key
// "System\DriveMap" under HKEY_LOCAL_MACHINE, value named after the drive, e.g. "C:").
// Either delimiter may follow the drive; backslashes become "/", and each name after the drive
// is found whatever its letter case (see findWindowsName). Other paths stay unchanged.
QString resolveDrivePath(const QString& path);

// True for an existing file (after drive mapping), false for a missing name or a folder.
bool FileExists(const QString& name);

} // namespace platform
