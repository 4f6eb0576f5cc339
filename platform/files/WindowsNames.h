#pragma once

#include <QString>

namespace platform {

// The path of a name the program writes in Windows form ("Quorl.exe", "Config.sys") within a
// folder, found whatever its letter case, as Windows finds it: the exact spelling when that
// exists, otherwise the first entry, in name order, that differs from it in case alone;
// otherwise the name as written.
QString findWindowsName(const QString& folder, const QString& name);

} // namespace platform
