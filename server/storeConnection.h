#pragma once
// Which database a store opens: an SQLite file, or PostgreSQL named by a URL
// (postgresql://user:password@host:port/database), through Qt's drivers.

#include <QSqlDatabase>
#include <QString>

/// True for a PostgreSQL URL, false for anything else (an SQLite file's path).
bool IsPostgresUrl(const QString& database);
/// Adds a connection named `name` for `database`, not yet opened; an invalid
/// one (with the reason in `problem`) when the URL cannot be read.
QSqlDatabase AddStoreConnection(const QString& name, const QString& database, QString& problem);
/// The database's own clock in milliseconds since the epoch, as an SQL expression.
QString DatabaseNowSql(const QSqlDatabase& db);
/// The database for people: the file, or the URL without its password.
QString DatabaseForLog(const QString& database);
