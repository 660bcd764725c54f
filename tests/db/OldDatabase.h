#pragma once
// Databases of an old version for the tests of the upgrade chain: a file made
// from an old-version fixture, connected as the open database.

#include "TestDatabase.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

class TOldDatabase {
public:
    TOldDatabase(TNewDbFixture fixture, TBookkeeping mode)
    {
        db.Dm().Disconnect();
        QFile::remove(db.Path());
        MakeNewDatabase(db.Path(), mode, fixture);
        EXPECT_TRUE(db.Dm().Connect());
    }
    TdmDBGlobal &Dm() { return db.Dm(); }
    QString Path() const { return db.Path(); }
    void Exec(std::initializer_list<QString> sql) { db.Exec(sql); }

    QVariant Value(const QString &sql)
    {
        TTransaction tr(&db.Dm().Main());
        tr.StartTransaction();
        const QVariant v = SelectValue(tr, sql);
        tr.Commit();
        return v;
    }
    int Int(const QString &sql) { return Value(sql).toInt(); }
    double Amount(const QString &sql) { return Value(sql).toDouble(); }
    QString Str(const QString &sql) { return Value(sql).toString(); }

    // Runs the chain's steps until the database reaches version, each one
    // expected to succeed.
    void StepTo(int version)
    {
        for (int v = Dm().GetSysInteger(QStringLiteral("DbVersion"), 0); v < version; ++v) {
            QString error;
            ASSERT_TRUE(FindUpgradeStep(v + 1)(Dm(), error)) << "step " << v + 1 << ": " << error.toStdString();
            ASSERT_EQ(Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), v + 1);
        }
    }

private:
    TTestDatabase db{TTestDatabase::Schema::None, QStringLiteral("Lipova.d08")};
};

inline QByteArray FileHash(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
