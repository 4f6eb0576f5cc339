#include "SqliteConnection.h"

#include "platform/registry/RegistryData.h"

#include <sqlite3.h>

namespace platform {
namespace {

// Long enough for another viewer's short write to finish; each call holds the lock briefly.
constexpr int kBusyTimeoutMs = 10000;

int openFlags(SqliteConnection::Mode mode)
{
    switch (mode) {
    case SqliteConnection::Mode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case SqliteConnection::Mode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case SqliteConnection::Mode::ReadWriteCreate:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

} // namespace

SqliteConnection::SqliteConnection(const QString& file, Mode mode) : mode_(mode)
{
    const QByteArray path = file.toUtf8();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &db, openFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    // Refuses writes that could damage a file SQLite cannot fully trust.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Checks every page as it is read, so damage in what a statement reads is reported as
    // such instead of being taken for data.
    exec("PRAGMA cell_size_check = ON");
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close(db_);
}

bool SqliteConnection::exec(const char* sql)
{
    return db_ && succeeded(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

bool SqliteConnection::succeeded(int resultCode)
{
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        damaged_ = true;
    return resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE;
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection)
{
    if (!connection.ok() || !connection.succeeded(sqlite3_prepare_v2(connection.handle(), sql, -1, &stmt_, nullptr))) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failed_ = true;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value)
{
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& text)
{
    const std::optional<QByteArray> utf8 = strictUtf8(text);
    if (!utf8)
        failed_ = true;
    else if (stmt_ && sqlite3_bind_text(stmt_, index, utf8->constData(), int(utf8->size()), SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QByteArray& blob)
{
    // A zero-length blob must stay a blob, not become NULL.
    static const char empty = 0;
    const char* bytes = blob.isEmpty() ? &empty : blob.constData();
    if (stmt_ && sqlite3_bind_blob(stmt_, index, bytes, int(blob.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqliteStatement::nextRow()
{
    if (failed_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (!connection_.succeeded(rc))
        failed_ = true;
    return rc == SQLITE_ROW;
}

bool SqliteStatement::run()
{
    while (nextRow()) {
    }
    return !failed_;
}

int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

QString SqliteStatement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(stmt_, column));
}

QByteArray SqliteStatement::blob(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return QByteArray(bytes, sqlite3_column_bytes(stmt_, column));
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Kind kind) : connection_(connection)
{
    // A writer takes the write lock up front, so two writers queue on the busy timeout
    // instead of failing on a lock upgrade.
    began_ = connection_.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction()
{
    if (began_)
        connection_.exec("ROLLBACK");
}

bool SqliteTransaction::commit()
{
    if (!began_)
        return false;
    began_ = false;
    if (connection_.exec("COMMIT"))
        return true;
    connection_.exec("ROLLBACK");
    return false;
}

} // namespace platform
