#include "storeConnection.h"

#include <QUrl>
#include <QUrlQuery>

bool IsPostgresUrl(const QString& database)
{
    return database.startsWith(QLatin1String("postgresql://")) ||
           database.startsWith(QLatin1String("postgres://"));
}

QSqlDatabase AddStoreConnection(const QString& name, const QString& database, QString& problem)
{
    if (!IsPostgresUrl(database)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(database);
        return db;
    }
    const QUrl url(database, QUrl::StrictMode);
    const QString name_ = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || name_.isEmpty() || name_.contains(QLatin1Char('/'))) {
        problem = QStringLiteral("%1 is no PostgreSQL URL of the form "
                                 "postgresql://user:password@host:port/database")
                      .arg(DatabaseForLog(database));
        return {};
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        problem = QStringLiteral("Qt's PostgreSQL driver (QPSQL, package libqt6sql6-psql) is not installed");
        return db;
    }
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(name_);
    // Options such as sslmode=require pass on to the client library as they are.
    const QUrlQuery query(url);
    QStringList options;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        options.append(key + QLatin1Char('=') + value);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return db;
}

QString DatabaseNowSql(const QSqlDatabase& db)
{
    if (db.driverName() == QLatin1String("QPSQL"))
        return QStringLiteral("CAST(EXTRACT(EPOCH FROM clock_timestamp()) * 1000 AS BIGINT)");
    return QStringLiteral("CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)");
}

QString DatabaseForLog(const QString& database)
{
    if (!IsPostgresUrl(database))
        return database;
    QUrl url(database);
    url.setPassword({});
    return url.toString();
}
