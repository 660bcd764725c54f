/*
 * Checks whether an issued notice or reminder may be deleted and words the refusal or the
 * question; nothing is deleted here. A refusal function returns an empty text when deletion is
 * allowed, so the caller asks it first and puts the question only on an empty answer. Both
 * refusals share the closed-year check of the receivable. The questions append the receivable's
 * part, which is empty for ReceivableId -1.
 */
#include "receivables/penalization/listing/PenalDeletion.h"

#include "core/base/AmountFormat.h"
#include "core/base/Periods.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocumentLookups.h"

namespace {

const QString KTail = QStringLiteral("   ");

// Passes when there is no receivable, in the first year, or when the receivable's period starts on
// or after the year's first day. With a year starting 1 January 2024, a receivable from 1 December
// 2023 is refused and 2023 is named in the text.
QString ClosedYearRefusal(const QString &lead, const TReceivableRec &receivable, const TDeleteYear &year)
{
    if (receivable.ReceivableId == -1 || year.IsFirstYear || receivable.FromPeriod >= year.YearStart)
        return {};
    return lead + QStringLiteral("\r\n\nPohľadávka patrí do uzavretého roku ") +
           QString::number(YearOf(receivable.FromPeriod)) + QLatin1Char('.') + KTail;
}

QString ReceivableParagraph(const TReceivableRec &receivable)
{
    if (receivable.ReceivableId == -1)
        return {};
    return QStringLiteral("\r\n\n\nZároveň bude vymazaná pohľadávka:   \r\n\n    ") + receivable.Description +
           QStringLiteral("\r\n    Suma:  ") + FormatAmountN(2, receivable.Payment) + QLatin1Char(' ') +
           GetCurrencySymbol() + KTail;
}

// Differs from ReceivableParagraph only in keeping the amount on the description's line.
QString ReceivableLine(const TReceivableRec &receivable)
{
    if (receivable.ReceivableId == -1)
        return {};
    return QStringLiteral("\r\n\n\nZároveň bude vymazaná pohľadávka:   \r\n\n    ") + receivable.Description +
           QStringLiteral(" - ") + FormatAmountN(2, receivable.Payment) + QLatin1Char(' ') + GetCurrencySymbol() +
           KTail;
}

} // namespace

QString PenaltyDeleteRefusal(const TPenaltyRec &notice, const std::vector<TPenaltyRec> &penalties,
                             const TReceivableRec &receivable, const TDeleteYear &year)
{
    TPenaltyRec last;
    FindLastPenaltyOfOwner(notice.OwnerId, penalties, last);
    // The strict comparison lets the notice itself pass when it is the owner's latest, and also
    // one ending on the same day as the latest. An id of -1 means no notice was found to compare
    // with.
    if (last.PenaltyId != -1 && last.CalcToDate > notice.CalcToDate)
        return QStringLiteral("Vlastník má vystavené penále za neskoršie obdobie.") + KTail;
    // Asked before the notice's own period, so when both lie in a closed year the user reads about
    // the receivable.
    const QString closed =
        ClosedYearRefusal(QStringLiteral("K tomuto penále je priradená pohľadávka."), receivable, year);
    if (!closed.isEmpty())
        return closed;
    // Unlike the receivable's check, this one applies in the first year too.
    if (notice.CalcFromDate < year.YearStart)
        return QStringLiteral("Penále patrí do uzavretého roku ") + QString::number(YearOf(notice.CalcFromDate)) +
               QLatin1Char('.') + KTail;
    return {};
}

QString ReminderDeleteRefusal(const TReceivableRec &fee, const TDeleteYear &year)
{
    // Later reminders of the owner do not matter here; only the fee's receivable can block the
    // deletion.
    return ClosedYearRefusal(QStringLiteral("K tejto upomienke je priradená pohľadávka."), fee, year);
}

QString PenaltyDeleteQuestion(const QString &ownerName, const TPenaltyRec &notice, const TReceivableRec &receivable)
{
    return QStringLiteral("Naozaj chcete vymazať toto penále?   \r\n\n    ") + ownerName +
           QStringLiteral(" - Penále - ") + LongDateRangeText(notice.CalcToDate, notice.CalcFromDate) + KTail +
           ReceivableParagraph(receivable);
}

QString ReminderDeleteQuestion(const QString &ownerName, const TReminderRec &reminder, const TReceivableRec &fee)
{
    return QStringLiteral("Naozaj chcete vymazať túto upomienku?   \r\n\n    ") + ownerName + QStringLiteral(" - ") +
           ReminderLevelText(reminder.ReminderType) + QStringLiteral(" k ") +
           QDateFromDate(reminder.CalcToDate).toString(QStringLiteral("dd.MM.yyyy")) + KTail + ReceivableParagraph(fee);
}

QString ReminderListDeleteQuestion(const QString &ownerName, const TReminderRec &reminder, const TReceivableRec &fee)
{
    return QStringLiteral("Naozaj chcete vymazať túto upomienku?   \r\n\n    ") + ownerName + QStringLiteral(" - ") +
           ReminderLevelText(reminder.ReminderType) + QStringLiteral(" - ") +
           QDateFromDate(reminder.IssueDate).toString(QStringLiteral("dd.MM.yyyy")) + KTail + ReceivableLine(fee);
}

QString PenaltyListDeleteQuestion(const QString &ownerName, const TPenaltyRec &notice, const TReceivableRec &receivable)
{
    return QStringLiteral("Naozaj chcete vymazať toto penále?   \r\n\n    ") + ownerName +
           QStringLiteral(" - Penále - ") + LongDateRangeText(notice.CalcToDate, notice.CalcFromDate) + KTail +
           ReceivableLine(receivable);
}
