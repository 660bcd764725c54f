#include "db/tables/Persons.h"

#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/Win1250.h"

namespace {
using R = TPersonRec;

// The password goes in untouched (not trimmed), and a refusal never repeats
// it.
TColumn<R> SecretCol(const QString &name, QString R::*m, int width)
{
    TColumn<R> col = StrCol(name, m, width);
    col.Param = [m](const R &r) {
        const QString &text = r.*m;
        if (text.isEmpty())
            return QVariant(QMetaType::fromType<QString>());
        if (!FitsWin1250(text))
            throw TDbError(QStringLiteral("Heslo obsahuje znak, ktorý nie je možné uložiť do databázy."));
        return QVariant(text);
    };
    return col;
}

const TTableDef<R> &PersonsDef()
{
    static const TTableDef<R> def{
        QStringLiteral("Persons"),
        QStringLiteral("PersonId"),
        &R::PersonId,
        {StrCol(QStringLiteral("LastName"), &R::LastName, 30), StrCol(QStringLiteral("FirstName"), &R::FirstName, 15),
         StrCol(QStringLiteral("Title"), &R::Title, 10), StrCol(QStringLiteral("Phone"), &R::Phone, 15),
         StrCol(QStringLiteral("Mobile"), &R::Mobile, 15), StrCol(QStringLiteral("Proxy"), &R::Proxy, 30),
         StrCol(QStringLiteral("Street"), &R::Street, 30), StrCol(QStringLiteral("StreetNr"), &R::StreetNr, 8),
         StrCol(QStringLiteral("City"), &R::City, 20), StrCol(QStringLiteral("ZIP"), &R::ZIP, 5),
         StrCol(QStringLiteral("Note"), &R::Note, 100), StrCol(QStringLiteral("Email"), &R::Email, 40),
         StrCol(QStringLiteral("UserName"), &R::UserName, 20),
         SecretCol(QStringLiteral("GenPassword"), &R::GenPassword, 20)}};
    return def;
}
} // namespace

void GetPersons(std::vector<TPersonRec> *list)
{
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
