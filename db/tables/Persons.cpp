/*
 * Persons are loaded, inserted and updated through one shared table description; the writes run in
 * the transaction the caller passes. The generated password is the one column with its own
 * conversion to a statement parameter, layered over the ordinary string column.
 */
#include "db/tables/Persons.h"

#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/Win1250.h"

namespace {
using RPerson = TPersonRec;

// The password goes in untouched (not trimmed), and a refusal never repeats
// it.
TColumn<RPerson> SecretCol(const QString &name, QString RPerson::*m, int width)
{
    TColumn<RPerson> col = StrCol(name, m, width);
    // Just the conversion to a parameter is replaced; whatever else StrCol sets up stays. The
    // member pointer is captured by value because the lambda outlives this call.
    col.Param = [m](const RPerson &r) {
        const QString &text = r.*m;
        // An empty password goes to the database as NULL, passed as a null of string type.
        if (text.isEmpty())
            return QVariant(QMetaType::fromType<QString>());
        // A Cyrillic letter, for example, has no Windows-1250 code and ends in this error.
        if (!FitsWin1250(text))
            throw TDbError(QStringLiteral("Heslo obsahuje znak, ktorý nie je možné uložiť do databázy."));
        return QVariant(text);
    };
    return col;
}

const TTableDef<RPerson> &PersonsDef()
{
    static const TTableDef<RPerson> def{
        QStringLiteral("Persons"),
        QStringLiteral("PersonId"),
        &RPerson::PersonId,
        {StrCol(QStringLiteral("LastName"), &RPerson::LastName, 30),
         StrCol(QStringLiteral("FirstName"), &RPerson::FirstName, 15),
         StrCol(QStringLiteral("Title"), &RPerson::Title, 10), StrCol(QStringLiteral("Phone"), &RPerson::Phone, 15),
         StrCol(QStringLiteral("Mobile"), &RPerson::Mobile, 15), StrCol(QStringLiteral("Proxy"), &RPerson::Proxy, 30),
         StrCol(QStringLiteral("Street"), &RPerson::Street, 30),
         StrCol(QStringLiteral("StreetNr"), &RPerson::StreetNr, 8), StrCol(QStringLiteral("City"), &RPerson::City, 20),
         StrCol(QStringLiteral("ZIP"), &RPerson::ZIP, 5), StrCol(QStringLiteral("Note"), &RPerson::Note, 100),
         StrCol(QStringLiteral("Email"), &RPerson::Email, 40),
         StrCol(QStringLiteral("UserName"), &RPerson::UserName, 20),
         SecretCol(QStringLiteral("GenPassword"), &RPerson::GenPassword, 20)}};
    return def;
}
} // namespace

void GetPersons(std::vector<TPersonRec> *list)
{
    // Persons with the same LastName come in no fixed order, as nothing else is part of the sort.
    ReadRecords(list, SelectSql(PersonsDef(), QStringLiteral("order by LastName")), KeyAndColumns(PersonsDef()));
}

void InsertPerson(TTransaction *tx, TPersonRec &person)
{
    InsertRecord(tx, PersonsDef(), person);
}

void UpdatePerson(TTransaction *tx, const TPersonRec &person)
{
    UpdateRecord(tx, PersonsDef(), person);
}
