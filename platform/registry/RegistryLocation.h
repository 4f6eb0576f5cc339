#pragma once

#include "platform/registry/TRegistry.h"

#include <QString>

namespace platform {

// The store file of a root, from the environment as it is now: the user's under
// $XDG_CONFIG_HOME (default ~/.config), the machine's under the first folder of
// $XDG_CONFIG_DIRS (default /etc/xdg).
QString registryStoreFile(HKEY root);

} // namespace platform
