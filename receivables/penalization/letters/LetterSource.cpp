/*
 * Joins the documents to print with their lines, the owner's address and the association's data.
 * Both loaders run through LettersOf and differ only in their queries and in the record they copy.
 * The letters keep the order of the rows read, and no rows give an empty vector.
 */
#include "receivables/penalization/letters/LetterSource.h"

#include "core/base/Calendar.h"
#include "core/base/OwnerPostalAddress.h"
#include "core/state/OpenedDatabase.h"
#include "db/tables/Foc.h"
#include "db/tables/OwnerAddresses.h"

#include <QDate>

namespace {

// The letters of the rows read: each row's document (by get) with its
// owner's address, variable symbol and the association's town, then its
// lines (by readLines) once every row is read.
template <class T, class Row, class Get, class ReadLines>
std::vector<T> LettersOf(const std::vector<Row> &rows, Get get, ReadLines readLines)
{
    TFocRec foc;
    // Read once, as all the letters share the association's town and ZIP.
    GetFoc(&foc);
    std::vector<T> letters;
    for (const Row &row : rows) {
        T letter;
        get(row, letter);
        letter.Address = PostalAddressOf(row.Address, foc.ZIP, foc.City);
        letter.VarSymbol = row.Address.VarSymbol;
        letter.FocCity = foc.City;
        letters.push_back(std::move(letter));
    }
    // The vector no longer grows here, so each letter's lines are filled in place, found by the
    // document id copied in the first pass.
    for (T &letter : letters)
        readLines(letter);
    return letters;
}

} // namespace

std::vector<TReminderLetterSource> LoadReminderLetters(int32_t reminderId, TDateTime calcToDate)
{
    return LettersOf<TReminderLetterSource>(
        GetReminderAddresses(reminderId, calcToDate),
        [](const TReminderAddressRec &row, TReminderLetterSource &l) { l.Reminder = row.Reminder; },
        [](TReminderLetterSource &l) { GetReminderLines(l.Reminder.ReminderId, &l.Lines); });
}

std::vector<TPenaltyLetterSource> LoadPenaltyLetters(int32_t penaltyId, TDateTime calcToDate)
{
    return LettersOf<TPenaltyLetterSource>(
        GetPenaltyAddresses(penaltyId, calcToDate),
        [](const TPenaltyAddressRec &row, TPenaltyLetterSource &l) { l.Penalty = row.Penalty; },
        [](TPenaltyLetterSource &l) { GetPenaltyLines(l.Penalty.PenaltyId, &l.Lines); });
}

TLetterLook LetterLookOfDatabase()
{
    // The letterhead is the one of today, whatever the calculation date of the letters; the name
    // is then set from the open database.
    TLetterLook look = AssociationLetterhead(QDateFromDate(TodayDate()));
    look.FocName = CurrentDatabase.Name;
    return look;
}
