/*
 * Keeps the Entries table through one definition of its key and its single text column, which the
 * reader and the row writers share. Reading needs no transaction, but every change runs in the
 * caller's, so a rebuild can delete all rows and insert new ones as one unit.
 */
#include "db/tables/Entries.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TEntryRec> &EntriesDef()
{
    static const TTableDef<TEntryRec> def{QStringLiteral("Entries"),
                                          QStringLiteral("EntryId"),
                                          &TEntryRec::EntryId,
                                          {StrCol(QStringLiteral("Name"), &TEntryRec::Name, 20)}};
    return def;
}
} // namespace

void GetEntries(std::vector<TEntryRec> *list)
{
    ReadRecords(list, SelectSql(EntriesDef(), QStringLiteral("order by Name")), KeyAndColumns(EntriesDef()));
}

void InsertEntry(TTransaction *tx, TEntryRec &entry)
{
    InsertRecord(tx, EntriesDef(), entry);
}

void UpdateEntry(TTransaction *tx, const TEntryRec &entry)
{
    UpdateRecord(tx, EntriesDef(), entry);
}

void DeleteEntry(TTransaction *tx, const TEntryRec &entry)
{
    DeleteRecord(tx, EntriesDef(), entry);
}

void DeleteAllEntries(TTransaction *tx)
{
    ExecInTx(tx, QStringLiteral("delete from Entries"));
}
