// Measures the registry helpers on a grown store: 1,000 ReadRegString calls on a store of
// 10,000 keys, each call opening the store afresh as the program does.
//
//   RegistryBench

#include "common/Measure.h"
#include "support/RegistryHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using platform::HKEY_CURRENT_USER;

namespace {

constexpr int kKeys = 10000;
constexpr int kReads = 1000;

QString keyPath(int n)
{
    return QString("Software\\Corvanta\\Bench\\Key %1").arg(n);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());

    const double filling = bench::secondsFor([] {
        for (int n = 0; n < kKeys; ++n)
            WriteRegString(HKEY_CURRENT_USER, keyPath(n), "Font", QString("Font %1").arg(n));
    });
    const qint64 storeBytes = QFileInfo(folder.path() + "/registry/HKEY_CURRENT_USER.db").size();
    std::printf("store: %d keys, %.2f MB, filled in %.1f s\n", kKeys, storeBytes / (1024.0 * 1024.0), filling);

    int found = 0;
    const double reading = bench::secondsFor([&] {
        for (int i = 0; i < kReads; ++i)
            found += !ReadRegString(HKEY_CURRENT_USER, keyPath(i * (kKeys / kReads)), "Font").isEmpty();
    });
    std::printf("%d ReadRegString calls: %.3f s, %.1f us a call (%d found)\n", kReads, reading,
                reading * 1e6 / kReads, found);
    return found == kReads ? 0 : 1;
}
