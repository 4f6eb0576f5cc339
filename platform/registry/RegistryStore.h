#pragma once

#include "platform/registry/SqliteConnection.h"
#include "platform/registry/TRegistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

struct StoredKey {
    int64_t id = 0;
    QString path;          // as first spelled, without a leading "\"
    bool readOnly = false; // the user may only read it
};

struct StoredValue {
    RegDataType type = REG_NONE;
    QByteArray data;
};

// One root's keys and values in an SQLite file. Every call is one short transaction, so
// processes sharing the file see each other's writes and lose none. A file that is not a
// store of ours reads as nothing, refuses writes and is never touched; so does a damaged one
// from the first statement that meets the damage on.
class RegistryStore {
public:
    explicit RegistryStore(QString file);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Whether the user can write the store at all: its file (or the folder to create it in)
    // is writable and its content is ours.
    bool writable();

    std::optional<StoredKey> findKey(const QStringList& segments);

    enum class Creation { User, Administrator };
    // Finds the key or creates it with the missing keys above it; new keys inherit the
    // read-only mark of their parent. A user may not create beneath a read-only key.
    std::optional<StoredKey> createKey(const QStringList& segments, Creation creation);
    bool setReadOnly(int64_t key, bool readOnly);

    std::optional<StoredValue> value(int64_t key, const QString& name);
    QStringList valueNames(int64_t key);
    // Refused when the key is read-only or the store cannot be written.
    bool setValue(int64_t key, const QString& name, RegDataType type, const QByteArray& data);

private:
    // Empty: a database with nothing in it yet, which becomes ours at the first write.
    enum class State { NoFile, Empty, Ours, Unusable };

    State inspect();
    // The state, turned Unusable for good once SQLite has found the file damaged.
    State state();
    bool createSchema();
    std::optional<StoredKey> walk(const QStringList& segments, int* depthFound);

    QString file_;
    std::unique_ptr<SqliteConnection> db_;
    State state_ = State::NoFile;
};

} // namespace platform
