/*
 * Keeps one registry root's keys and values in an SQLite file: each key is a row naming its
 * parent, each value a row naming its key, and names match through their case-folded form. Opening
 * only inspects the file; the file and schema appear at the first write, through writable() and
 * createSchema(). Every public call runs in its own short transaction and finds keys by walking
 * from the root row. A key's read_only flag refuses value writes and user creation beneath it.
 */
#include "RegistryStore.h"

#include "platform/registry/RegistryKeyPath.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

// The store keeps SQLite's rollback journal rather than WAL: the files are tiny and seldom
// written, a file the user may not write still opens read-only (WAL would need its -shm file),
// and each root stays a single file.

namespace platform {
namespace {

// Marks a file as our store, so a database of something else is left alone.
constexpr int64_t kStoreId = 1382376243;
// Id of the root row that kSchema inserts; every walk starts here.
constexpr int64_t kRootKeyId = 0;

// Run in order inside createSchema's write transaction; the UNIQUE constraints use the folded
// columns, so names differing only in case collide.
constexpr const char* kSchema[] = {
    "CREATE TABLE keys ("
    " id INTEGER PRIMARY KEY,"
    " parent INTEGER REFERENCES keys(id),"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " read_only INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE (parent, folded))",
    "CREATE TABLE reg_values ("
    " key INTEGER NOT NULL REFERENCES keys(id),"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " UNIQUE (key, folded))",
    "INSERT INTO keys (id, parent, name, folded) VALUES (0, NULL, '', '')",
};

bool canWrite(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Nothing when no row has that id or the query fails, so a missing key is never taken for a
// writable one.
std::optional<bool> keyReadOnly(SqliteConnection& db, int64_t key)
{
    SqliteStatement query(db, "SELECT read_only FROM keys WHERE id = ?");
    query.bind(1, key);
    if (!query.nextRow())
        return std::nullopt;
    return query.integer(0) != 0;
}

bool keyWritable(SqliteConnection& db, int64_t key)
{
    const std::optional<bool> readOnly = keyReadOnly(db, key);
    return readOnly && !*readOnly;
}

} // namespace

// A missing file leaves db_ null and the state NoFile; nothing is created until a write asks for
// it.
RegistryStore::RegistryStore(QString file) : file_(std::move(file))
{
    if (!QFileInfo::exists(file_))
        return;
    // The rollback journal lives beside the file, so writing needs the folder too.
    const bool writable = canWrite(file_) && canWrite(QFileInfo(file_).absolutePath());
    db_ = std::make_unique<SqliteConnection>(file_, writable ? SqliteConnection::Mode::ReadWrite
                                                             : SqliteConnection::Mode::ReadOnly);
    SqliteTransaction read(*db_, SqliteTransaction::Kind::Read);
    state_ = read.began() ? inspect() : State::Unusable;
}

RegistryStore::~RegistryStore() = default;

RegistryStore::State RegistryStore::inspect()
{
    // Reading the mark reads the header, which SQLite checks: a file that is not a database
    // or is shorter than its header says fails here. Damage further in is found by the
    // statements that meet it (see state()).
    if (!db_ || !db_->ok())
        return State::Unusable;
    SqliteStatement mark(*db_, "PRAGMA application_id");
    if (!mark.nextRow())
        return State::Unusable;
    if (mark.integer(0) == kStoreId)
        return State::Ours;
    // A zero mark with no tables is a fresh database that may become ours; a zero mark with any
    // table belongs to something else.
    SqliteStatement tables(*db_, "SELECT count(*) FROM sqlite_schema");
    if (mark.integer(0) == 0 && tables.nextRow() && tables.integer(0) == 0)
        return State::Empty;
    return State::Unusable;
}

RegistryStore::State RegistryStore::state()
{
    if (db_ && db_->damaged())
        state_ = State::Unusable;
    return state_;
}

bool RegistryStore::writable()
{
    // A missing file is created here, folders first, and counts as Empty so the schema is laid
    // down below; calling writable() can therefore create the file.
    if (state_ == State::NoFile) {
        if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
            return false;
        auto db = std::make_unique<SqliteConnection>(file_, SqliteConnection::Mode::ReadWriteCreate);
        if (!db->ok())
            return false;
        db_ = std::move(db);
        state_ = State::Empty;
    }
    if (state() == State::Unusable || db_->readOnly())
        return false;
    return state_ == State::Ours || createSchema();
}

bool RegistryStore::createSchema()
{
    SqliteTransaction write(*db_, SqliteTransaction::Kind::Write);
    if (!write.began())
        return false;
    // Another process may have made the store since this one looked.
    state_ = inspect();
    // When another process already wrote the schema, inspect() returned Ours and this only commits
    // an empty transaction.
    if (state_ == State::Empty) {
        for (const char* statement : kSchema)
            if (!db_->exec(statement))
                return false;
        if (!db_->exec(("PRAGMA application_id = " + QByteArray::number(kStoreId)).constData()))
            return false;
    }
    // On any failure the transaction's destructor rolls back, and state_ stays as inspect() left
    // it.
    if (state_ == State::Unusable || !write.commit())
        return false;
    state_ = State::Ours;
    return true;
}

// Follows segments from the root as far as stored keys reach, counting matches in *depthFound.
// Example: stored Software\App and segments software, app, Prefs give depth 2 and the key
// Software\App in its stored spelling.
std::optional<StoredKey> RegistryStore::walk(const QStringList& segments, int* depthFound)
{
    *depthFound = 0;
    if (state() == State::Unusable)
        return std::nullopt;
    // With no schema yet only the root exists, and it is writable, so the walk stops at depth 0.
    if (state_ != State::Ours)
        return StoredKey{kRootKeyId, QString(), false};
    const std::optional<bool> rootReadOnly = keyReadOnly(*db_, kRootKeyId);
    if (!rootReadOnly)
        return std::nullopt;
    StoredKey key{kRootKeyId, QString(), *rootReadOnly};
    QStringList spelled;
    for (const QString& segment : segments) {
        SqliteStatement child(*db_, "SELECT id, name, read_only FROM keys WHERE parent = ? AND folded = ?");
        child.bind(1, key.id).bind(2, foldedRegistryName(segment));
        // A missing child ends the walk at its parent; a failed query yields nothing, so an error
        // is not mistaken for a missing key.
        if (!child.nextRow())
            return child.failed() ? std::nullopt : std::optional(key);
        spelled << child.text(1);
        key = StoredKey{child.integer(0), joinKeyPath(spelled), child.integer(2) != 0};
        ++*depthFound;
    }
    return key;
}

std::optional<StoredKey> RegistryStore::findKey(const QStringList& segments)
{
    int depth = 0;
    // Without our schema only the empty path, the root, can be found, and that needs no database
    // access.
    if (state() != State::Ours)
        return segments.isEmpty() ? walk(segments, &depth) : std::nullopt;
    SqliteTransaction read(*db_, SqliteTransaction::Kind::Read);
    if (!read.began())
        return std::nullopt;
    const std::optional<StoredKey> key = walk(segments, &depth);
    if (!key || depth != segments.size())
        return std::nullopt;
    return key;
}

std::optional<StoredKey> RegistryStore::createKey(const QStringList& segments, Creation creation)
{
    if (!writable())
        return std::nullopt;
    SqliteTransaction write(*db_, SqliteTransaction::Kind::Write);
    if (!write.began())
        return std::nullopt;
    int depth = 0;
    // Walking inside the write lock keeps other processes from adding the same keys between lookup
    // and inserts.
    std::optional<StoredKey> key = walk(segments, &depth);
    if (!key)
        return std::nullopt;
    // Only a user is refused, and only when something must be created; finding an existing key
    // under a read-only one succeeds.
    if (depth < segments.size() && key->readOnly && creation == Creation::User)
        return std::nullopt;
    // Existing segments keep their stored spelling and new ones the caller's: software\app\Prefs
    // over stored Software\App gives Software\App\Prefs.
    QStringList spelled = keyPathSegments(key->path);
    for (qsizetype i = depth; i < segments.size(); ++i) {
        SqliteStatement insert(*db_, "INSERT INTO keys (parent, name, folded, read_only) VALUES (?, ?, ?, ?) RETURNING id");
        // Each new key takes the flag of the key before it, so the mark passes down the whole new
        // chain.
        insert.bind(1, key->id).bind(2, segments[i]).bind(3, foldedRegistryName(segments[i])).bind(4, int64_t(key->readOnly));
        if (!insert.nextRow())
            return std::nullopt;
        spelled << segments[i];
        key = StoredKey{insert.integer(0), joinKeyPath(spelled), key->readOnly};
        // Steps the INSERT to completion after its RETURNING row has been read.
        if (!insert.run())
            return std::nullopt;
    }
    if (!write.commit())
        return std::nullopt;
    return key;
}

bool RegistryStore::setReadOnly(int64_t key, bool readOnly)
{
    if (!writable())
        return false;
    SqliteTransaction write(*db_, SqliteTransaction::Kind::Write);
    SqliteStatement update(*db_, "UPDATE keys SET read_only = ? WHERE id = ?");
    return write.began() && update.bind(1, int64_t(readOnly)).bind(2, key).run() && write.commit();
}

std::optional<StoredValue> RegistryStore::value(int64_t key, const QString& name)
{
    if (state() != State::Ours)
        return std::nullopt;
    SqliteStatement query(*db_, "SELECT type, data FROM reg_values WHERE key = ? AND folded = ?");
    query.bind(1, key).bind(2, foldedRegistryName(name));
    if (!query.nextRow())
        return std::nullopt;
    return StoredValue{static_cast<RegDataType>(query.integer(0)), query.blob(1)};
}

QStringList RegistryStore::valueNames(int64_t key)
{
    QStringList names;
    if (state() != State::Ours)
        return names;
    // Rowid order is insertion order; an upsert that replaces a value updates its row in place, so
    // a rewritten value keeps its position.
    SqliteStatement query(*db_, "SELECT name FROM reg_values WHERE key = ? ORDER BY rowid");
    query.bind(1, key);
    while (query.nextRow())
        names << query.text(0);
    // A read error yields an empty list, never a partial one.
    return query.failed() ? QStringList() : names;
}

bool RegistryStore::setValue(int64_t key, const QString& name, RegDataType type, const QByteArray& data)
{
    if (!writable())
        return false;
    SqliteTransaction write(*db_, SqliteTransaction::Kind::Write);
    // The read-only check runs under the write lock, so no setReadOnly can come between check and
    // write; an id with no row is refused too.
    if (!write.began() || !keyWritable(*db_, key))
        return false;
    // On a match that differs only in case, the first stored spelling of the name is kept and only
    // type and data change.
    SqliteStatement upsert(*db_,
        "INSERT INTO reg_values (key, name, folded, type, data) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    upsert.bind(1, key).bind(2, name).bind(3, foldedRegistryName(name)).bind(4, int64_t(type)).bind(5, data);
    return upsert.run() && write.commit();
}

} // namespace platform
