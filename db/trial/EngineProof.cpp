/*
 * Builds a small database with known contents and judges afterwards whether a trial of it gave
 * those contents back. MakeProofDatabase creates the file through the client's C interface,
 * detaches, and fills it through a building attachment; the caller then runs the trial steps on it
 * and hands the result to ProofFault. The version and name constants link the two, being both
 * written and compared. Both functions return an empty string for success.
 */
#include "db/trial/EngineProof.h"

#include "db/CreateDatabase.h"
#include "db/DbError.h"
#include "db/EngineClient.h"
#include "db/trial/RawAttachment.h"

#include <QDir>
#include <QFile>
#include <ibase.h>

namespace {

const QString KProofVersion = QStringLiteral("21");
// Letters of every kind that Windows-1250 keeps, read back through the
// connection's UTF-8.
const QString KProofName1250 = QStringLiteral("Spoločenstvo vlastníkov Ďumbier – ľščťžýáíéúäňôŕĺ ĽŠČŤŽÝÁÍÉÚÄŇÔŔĹ");

// The tables of a year in small: every kind of column, keys, a foreign
// key, indices both ways, blobs of text and of bytes, a generator.
const char *const KProofStatements[] = {
    "create table SysData (KeyName varchar(40) not null primary key, Data varchar(255))",
    "create table Foc (FocId integer not null primary key, Name varchar(120) not null, City char(30),"
    " Note blob sub_type text, Logo blob sub_type 0, Founded date, Changed timestamp, Fund numeric(15, 2),"
    " Share double precision, Kind smallint)",
    "create table Rooms (RoomId integer not null primary key, FocId integer not null references Foc (FocId),"
    " Name varchar(40) not null unique, Area numeric(9, 2))",
    "create descending index RoomsByArea on Rooms (Area)",
    "create index RoomsByName on Rooms (Name)",
    "create generator GenRooms",
};

// Doubles the quotes inside, as SQL needs: it's becomes 'it''s'.
QString Literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString MakeProofDatabase(const QString &file, const TConnectionLogin &login)
{
    QFile::remove(file);
    const QByteArray create = CreateDatabaseStatement(file, login.UserName, login.Password);
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // Both handles go in as null because there is no database to attach to yet; the create
    // statement leaves the new attachment in db, which is closed below before the file is opened
    // again.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), SQL_DIALECT_V6, nullptr) != 0)
        return EngineStatusText(status);
    isc_detach_database(status, &db);
    TRawAttachment built(file, login, TRawAttachment::Building);
    if (!built.Attached())
        return built.EngineText();
    try {
        for (const char *statement : KProofStatements)
            built.Execute(QString::fromLatin1(statement));
        built.Execute(QStringLiteral("insert into SysData values ('DbVersion', %1)").arg(Literal(KProofVersion)));
        // The name is 65 characters long, so 200 copies make a note of 13000, more than one page
        // of 8192 bytes holds. This row must precede the rooms, whose foreign key refers to FocId
        // 1.
        built.Execute(QStringLiteral("insert into Foc values (1, %1, 'Žilina', %2, x'FFD8FFE0', date '2026-01-01',"
                                     " timestamp '2026-12-31 23:59:59', 1234567.89, 0.125, 3)")
                          .arg(Literal(KProofName1250), Literal(QString(KProofName1250).repeated(200))));
        // The loop runs i from 0 to 199: keys 1 to 200 from the new generator, areas 0 to 248.75,
        // and names kept unique by the number in them.
        built.Execute(
            QStringLiteral("execute block as declare i integer = 0; begin while (i < 200) do begin"
                           " insert into Rooms values (gen_id(GenRooms, 1), 1, 'Byt č. ' || :i || ' – Šťastná',"
                           " :i * 1.25); i = i + 1; end end"));
    } catch (const TDbError &e) {
        return e.Text();
    }
    return QString();
}

QString ProofFault(const TDatabaseTrial &trial)
{
    // A damaged header leaves a cause but no detail, so Text() supplies the words then.
    if (trial.Found.Verdict != TFileVerdict::Good)
        return trial.Found.Detail.isEmpty() ? trial.Found.Text() : trial.Found.Detail;
    // Version and name are compared exactly, so a single letter lost in a character set conversion
    // shows as a fault.
    if (trial.Found.DbVersion != KProofVersion || trial.Found.AssociationName != KProofName1250 ||
        trial.Read.Records == 0)
        return QStringLiteral("The engine read back other values than it wrote: \"%1\", \"%2\".")
            .arg(trial.Found.DbVersion, trial.Found.AssociationName);
    return QString();
}
