/*
 * Orders journal lines and joins their parallel texts. The order chains three-way comparisons: the
 * first non-zero result decides, and lines equal in all three keys give 0.
 */
#include "core/rules/journal/JournalData.h"

#include "core/rules/RecordOrders.h"

int CompareJournalData(const TJournalData &a, const TJournalData &b)
{
    if (const int byDate = CompareValues(a.EntryDate, b.EntryDate))
        return byDate;
    if (const int byType = CompareValues(a.VoucherTypeId, b.VoucherTypeId))
        return byType;
    return CompareValues(a.SortNr, b.SortNr);
}

bool JournalDataLess(const TJournalData &a, const TJournalData &b)
{
    return CompareJournalData(a, b) < 0;
}

void AppendEllipsis(QString &text, const QString &piece)
{
    text = text.isEmpty() ? piece : text + QStringLiteral("...") + piece;
}
