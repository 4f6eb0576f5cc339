#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One connection to a database file; the registry store's only way into SQLite.
class SqliteConnection {
public:
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };

    // Never creates the file unless asked to; ok() tells whether it opened.
    SqliteConnection(const QString& file, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool ok() const { return db_ != nullptr; }
    bool readOnly() const { return mode_ == Mode::ReadOnly; }
    bool exec(const char* sql);
    sqlite3* handle() const { return db_; }

    // Whether SQLite has found the file damaged or not a database, on any statement so far.
    bool damaged() const { return damaged_; }
    // Notes a result code of SQLite; true when it reports success.
    bool succeeded(int resultCode);

private:
    sqlite3* db_ = nullptr;
    Mode mode_;
    bool damaged_ = false;
};

// A prepared statement with bound parameters; names and data never become SQL.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int64_t value);
    // Text that is not well-formed UTF-16 (a lone surrogate) cannot be stored as it is, so
    // binding it fails the statement rather than store a lossy copy.
    SqliteStatement& bind(int index, const QString& text);
    SqliteStatement& bind(int index, const QByteArray& blob);

    // True while a row is available; failed() tells a finished statement from an error.
    bool nextRow();
    // Runs a statement that returns no rows; true when it completed.
    bool run();
    bool failed() const { return failed_; }

    int64_t integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

// Rolls back unless committed, so every way out of a store call leaves the file consistent.
class SqliteTransaction {
public:
    enum class Kind { Read, Write };
    SqliteTransaction(SqliteConnection& connection, Kind kind);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool began() const { return began_; }
    bool commit();

private:
    SqliteConnection& connection_;
    bool began_ = false;
};

} // namespace platform
