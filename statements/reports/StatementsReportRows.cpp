/*
 * Loads the lists once, then joins them in memory into one row per statement. The bookkeeping mode
 * matters just while loading: afterwards the receivables carry their paid amounts, and the
 * calculation is the same for both modes.
 */
#include "statements/reports/StatementsReportRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/HouseLookups.h"
#include "core/state/YearCurrency.h"
#include "db/tables/BookEntries.h"

TStatementsReportSource LoadStatementsReportSource(TBookkeeping mode)
{
    TStatementsReportSource source;
    GetEntries(&source.Entries);
    GetRooms(&source.Rooms);
    GetOwners(&source.Owners);
    GetPersons(&source.Persons);
    GetStatements(&source.Statements);
    std::vector<TBookEntryRec> entries;
    // Entries and receivables must come from the same mode, as the paid amounts are worked out
    // from the pair.
    if (mode == TBookkeeping::SingleEntry) {
        GetBookEntries(&entries);
        GetReceivables(&source.Receivables);
    } else {
        GetDBookEntries(&entries);
        GetDReceivables(&source.Receivables);
    }
    SetReceivablePaidAmounts(source.Receivables, entries);
    return source;
}

double OpenReceivablesOf(int32_t ownerId, const TReceivableList &receivables, TDateTime yearEnd)
{
    double open = 0;
    // The bound is strict: a period starting on yearEnd itself is left out.
    for (const TReceivableRec &r : receivables)
        if (r.OwnerId == ownerId && r.FromPeriod < yearEnd) {
            // NullAmount is a marker, not a sum, and must not enter the subtraction.
            const double paid = r.PaidAmount == NullAmount ? 0 : r.PaidAmount;
            // The unpaid rest is converted, not the two amounts apart: 100 claimed and 30 paid
            // converts 70. A receivable paid beyond its claim lowers the total.
            open += ConvertAmountToOpenedYear(r.IssueDate, r.Payment - paid);
        }
    return open;
}

std::vector<TStatementsReportRow> BuildStatementsReport(const TStatementsReportSource &source, TDateTime yearEnd)
{
    std::vector<TStatementsReportRow> rows;
    for (const TStatementRec &statement : source.Statements) {
        // The lookups form a chain, each needing the record found before it: statement to owner,
        // owner to room, room to entrance, and owner to person.
        TOwnerRec owner;
        FindOwnerById(statement.OwnerId, source.Owners, owner);
        TRoomRec room;
        FindRoomById(owner.RoomId, source.Rooms, room);
        TEntryRec entry;
        FindEntryById(room.EntryId, source.Entries, entry);
        TPersonRec person;
        FindPersonById(owner.PersonId, source.Persons, person);
        TStatementsReportRow row;
        row.EntryName = entry.Name;
        row.FloorRoom =
            FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindShortNameWithNumber(room.RoomType, room.Number);
        row.FullName = PersonFullName(person.LastName, person.FirstName, person.Title);
        row.Difference = statement.Difference;
        row.OverStatement = statement.Difference >= 0 ? statement.Difference : 0;
        // Underpayments keep their minus sign.
        row.UnderStatement = statement.Difference < 0 ? statement.Difference : 0;
        row.Receivable = OpenReceivablesOf(owner.OwnerId, source.Receivables, yearEnd);
        // An overpayment of 50 with 80 still open gives a balance of -30: the row shows 50 under
        // OverStatement and -30 under UnderBalance.
        const double balance = statement.Difference - row.Receivable;
        row.OverBalance = balance >= 0 ? balance : 0;
        row.UnderBalance = balance < 0 ? balance : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}
