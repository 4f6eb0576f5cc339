#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_env {

// Every test process gets its own configuration folders, so no test reads or writes the
// real user's or machine's registry store.
class IsolatedConfig {
public:
    IsolatedConfig();
    QString userConfigDir() const;    // what XDG_CONFIG_HOME points at
    QString machineConfigDir() const; // the first folder of XDG_CONFIG_DIRS
    QString scratchDir() const;       // a folder for files the test makes

private:
    QTemporaryDir root_;
};

// The one instance set up by the test main before any test runs.
IsolatedConfig& config();

// Writes bytes to a file below the scratch folder and returns its path.
QString writeScratchFile(const QString& name, const QByteArray& bytes);

} // namespace testing_env
