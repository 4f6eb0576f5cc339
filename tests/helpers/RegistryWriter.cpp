// A second viewer writing the registry at the same time as another: writes `count` integers
// named "<tag> <n>" under "Software\Shared" and, in the same steps, its tag into keys
// "Software\Shared\Key <n>" that the other writer creates too. Exits non-zero on the first
// refused write.
#include "platform/registry/TRegistry.h"

#include <cstdio>
#include <cstdlib>

using namespace platform;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TAG COUNT\n", argv[0]);
        return 2;
    }
    const QString tag = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    try {
        for (int n = 0; n < count; ++n) {
            TRegistry shared;
            if (!shared.OpenKey("Software\\Shared", true))
                throw ERegistryException("cannot open Software\\Shared");
            shared.WriteInteger(QString("%1 %2").arg(tag).arg(n), n);
            TRegistry own;
            if (!own.OpenKey(QString("Software\\Shared\\Key %1").arg(n), true))
                throw ERegistryException(QString("cannot open Key %1").arg(n));
            own.WriteString(tag, tag);
        }
    } catch (const ERegistryException& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
