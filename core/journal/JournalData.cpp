/*
 * Orders journal records by date, then voucher type, then SortNr, a later key counting only when
 * the earlier ones tie.
 */
#include "core/journal/JournalData.h"

namespace {
template <class T> int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

int CompareJournalData(const TJournalData &a, const TJournalData &b)
{
    if (const int byDate = Sign(a.EntryDate, b.EntryDate))
        return byDate;
    if (const int byType = Sign(a.VoucherTypeId, b.VoucherTypeId))
        return byType;
    return Sign(a.SortNr, b.SortNr);
}

bool JournalDataLess(const TJournalData &a, const TJournalData &b)
{
    return CompareJournalData(a, b) < 0;
}

void AppendEllipsis(QString &text, const QString &piece)
{
    // An empty text takes the piece without dots; an empty piece after a text still adds them.
    text = text.isEmpty() ? piece : text + QStringLiteral("...") + piece;
}
