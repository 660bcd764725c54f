/*
 * Turns the lines of a bank statement into unassigned book entries, writes them in the caller's
 * transaction and builds the texts that ask the user about them. RunBankImport checks the fixed
 * purpose, compares each line with the journal as it stood before, then inserts and renumbers. The
 * result it fills feeds the import question and the duplicate warning. Nothing is committed or
 * rolled back here, and a Failed outcome can come after the insert, so the caller has to end the
 * transaction according to the outcome.
 */
#include "bookkeeping/import/BankImportRun.h"

#include "core/base/AmountCents.h"
#include "core/base/Calendar.h"
#include "core/base/CodePages.h"
#include "core/base/Plurals.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/FixedPurposes.h"
#include "core/rules/FixedVoucherTypes.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/FixedRows.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr int KBankDescriptionWidth = 60;
const QString KBankIndent = QString(25, QLatin1Char(' '));

// The whole text is tried first, and just a failure leads to the test of single characters. Each
// QChar gives one QChar, so the replacement keeps the length within the limit already applied.
QString Win1250Text(const QString &text)
{
    bool ok = true;
    EncodeWin1250(text, &ok);
    if (ok)
        return text;
    QString out;
    for (const QChar ch : text) {
        bool fits = true;
        EncodeWin1250(QString(ch), &fits);
        out += fits ? ch : QLatin1Char('?');
    }
    return out;
}

using TBankEntryKey = std::tuple<int32_t, TDateTime, bool, long long>;

TBankEntryKey KeyOfEntry(const TBookEntryRec &e)
{
    // Amounts are compared in whole cents because doubles are inexact: 19.99 * 100 can come out
    // just under 1999, and llround makes it 1999. Payment carries no sign for imported lines, so
    // the direction is part of the key.
    return {e.BankAccountId, e.EntryDate, e.IsIncome, std::llround(e.Payment * 100)};
}

QString DateText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString BankLineDescription(const TImportBankData &line)
{
    QString text = line.Note.isEmpty() ? QStringLiteral("???") : line.Note.left(KBankDescriptionWidth);
    QString suffix;
    if (!line.VarSymbol.isEmpty())
        suffix += QStringLiteral("  VS:") + line.VarSymbol;
    if (!line.SpecSymbol.isEmpty())
        suffix += QStringLiteral("  ŠS:") + line.SpecSymbol;
    // The symbols take precedence over the note: a variable symbol of 10 digits makes a suffix of
    // 15 characters, which leaves 45 for the note. A suffix longer than 60 would make the length
    // negative, hence the max; the note then vanishes and the last cut shortens the suffix.
    if (text.size() + suffix.size() > KBankDescriptionWidth)
        text = text.left(std::max<qsizetype>(0, KBankDescriptionWidth - suffix.size()));
    return Win1250Text((text + suffix).left(KBankDescriptionWidth));
}

TBookEntryRec BankLineEntry(const TImportBankData &line)
{
    TBookEntryRec e;
    e.BookEntryId = -1;
    // The id must already be in the line; RunBankImport looks it up before calling.
    e.BankAccountId = line.BankAccountId;
    // The sign of the amount survives only here, since Payment is stored as an absolute value:
    // -12.50 becomes an expense of 12.50.
    e.IsIncome = line.Amount >= 0;
    e.VoucherTypeId = e.IsIncome ? vtBankIncome : vtBankExpense;
    e.SequenceNr = -1;
    e.EntryDate = line.EntryDate;
    e.VoucherNr = 0;
    e.PurposeId = fpUnassigned;
    e.PartnerId = -1;
    e.OwnerId = -1;
    e.ServicePartId = 0;
    // A line dated 17 March gets a period starting 1 March, with no end month.
    e.FromPeriod = StartOfMonth(line.EntryDate);
    e.ToPeriod = NullDate;
    e.LiabilityId = -1;
    e.ReceivableId = -1;
    e.Payment = CentsToAmount(std::llabs(std::llround(line.Amount * 100)));
    e.Description = BankLineDescription(line);
    e.IsLocked = false;
    e.IsMarked = false;
    e.RunningBalance = 0;
    return e;
}

TBankImportResult RunBankImport(TTransaction &tx, TBookkeeping mode, const TImportBankLines &lines,
                                const std::vector<TBankAccountRec> &bankAccounts,
                                const std::function<void(int)> &progress)
{
    TBankImportResult result;
    try {
        // Every line is booked to the fixed unassigned item.
        result.Message = MissingFixedPurposeText(mode, {fpUnassigned});
        // An empty text means the purpose exists. The check comes before any write.
        if (!result.Message.isEmpty()) {
            result.Outcome = TBankImportOutcome::Failed;
            return result;
        }
        std::vector<TBookEntryRec> journal;
        GetModeBookEntriesTx(&tx, &journal);
        // Counts are kept instead of mere presence, because a journal may rightly hold several
        // entries with the same key. The journal is read before the insert, so the run's own
        // entries cannot match.
        std::map<TBankEntryKey, int> held;
        for (const TBookEntryRec &e : journal)
            ++held[KeyOfEntry(e)];

        std::vector<QString> idTexts;
        std::vector<TBookEntryRec> entries;
        // The line is copied because its account id is filled in below while the input stays
        // const.
        for (TImportBankData line : lines) {
            // Old lines are dropped before the account lookup, so one with an unknown account does
            // not fail the file.
            if (!DbSettings.IsFirstYear && line.EntryDate < YearStart)
                continue;
            line.BankAccountId = FindBankAccountIdByNumber(line.AccountNr, line.BankCode, bankAccounts);
            // Entries are only collected in this loop, so nothing has been inserted yet; the reset
            // also discards the counts of the lines before this one.
            if (line.BankAccountId < 0) {
                result = TBankImportResult{};
                result.Outcome = TBankImportOutcome::UnknownAccount;
                result.Message = BankUnknownAccountText(line);
                return result;
            }
            const QString idText = QString::number(line.BankAccountId);
            if (std::find(idTexts.begin(), idTexts.end(), idText) == idTexts.end())
                idTexts.push_back(idText);
            entries.push_back(BankLineEntry(line));
            const TBookEntryRec &entry = entries.back();
            const auto match = held.find(KeyOfEntry(entry));
            if (match != held.end() && match->second > 0) {
                // Each held entry is used up by one line: two equal lines against one such entry
                // give one match, not two.
                --match->second;
                ++result.Matching;
            }
            // From and To begin as NullDate, so the first line sets both instead of being
            // compared. Count must be raised after this.
            result.From = result.Count == 0 ? entry.EntryDate : std::min(result.From, entry.EntryDate);
            result.To = result.Count == 0 ? entry.EntryDate : std::max(result.To, entry.EntryDate);
            ++result.Count;
            if (progress)
                progress(result.Count);
        }
        // Double entry writes the lines as bank receipts and expenses.
        std::vector<int32_t> voucherTypes;
        for (const TBookEntryRec &entry : entries)
            if (std::find(voucherTypes.begin(), voucherTypes.end(), entry.VoucherTypeId) == voucherTypes.end())
                voucherTypes.push_back(entry.VoucherTypeId);
        std::sort(voucherTypes.begin(), voucherTypes.end());
        // Voucher types are checked before the insert, and the result is reset so that a refusal
        // carries no counts.
        if (QString missing = MissingVoucherTypeText(mode, voucherTypes); !missing.isEmpty()) {
            result = TBankImportResult{};
            result.Outcome = TBankImportOutcome::Failed;
            result.Message = std::move(missing);
            return result;
        }
        InsertBookEntriesOfMode(&tx, mode, entries);
        if (!entries.empty())
            result.FirstEntryId = entries.front().BookEntryId;
        // Reached with no entries when the statement was empty or each line was dated before the
        // opened year.
        if (result.Count == 0) {
            result.Outcome = TBankImportOutcome::NoLines;
            result.Message = KBankNoLinesText;
            return result;
        }
        // The ids are sorted as texts, so 10 comes before 2.
        std::sort(idTexts.begin(), idTexts.end());
        for (const QString &id : idTexts)
            result.BankAccountIds.push_back(id.toInt());

        // The journal is read again because renumbering has to see the new entries among the old
        // ones.
        GetModeBookEntriesTx(&tx, &journal);
        const TRenumbered renumbered = SortAndRenumberVouchers(&tx, mode, bankAccounts, journal);
        // Renumbering can refuse without throwing. The new entries are then already in the
        // transaction.
        if (!renumbered.Done) {
            result.Outcome = TBankImportOutcome::Failed;
            result.Message = renumbered.Text;
            return result;
        }
    } catch (const TDbError &error) {
        // Counts and dates gathered before the error stay in the result, so Outcome has to be
        // looked at first.
        result.Outcome = TBankImportOutcome::Failed;
        result.Message = DbErrorText(error);
        return result;
    }
    result.Outcome = TBankImportOutcome::Ready;
    return result;
}

QString BankFormatMismatchText(bool textFormat, int stopLine)
{
    // A stop line below 1 names no line, so the plain text is used, as it is for formats not read
    // by lines.
    if (!textFormat || stopLine < 1)
        return KBankFormatMismatchText;
    return KBankFormatMismatchText + QStringLiteral("\r\n\nChyba na riadku ") + QString::number(stopLine) +
           QLatin1Char('.');
}

QString BankUnknownAccountText(const TImportBankData &line)
{
    return QStringLiteral("Číslo účtu na výpise sa nezhoduje so žiadnym bankovým účtom:    \r\n\n    ") +
           line.AccountNr + QStringLiteral(" / ") + line.BankCode;
}

QString BankAccountsText(const std::vector<int32_t> &ids, const std::vector<TBankAccountRec> &bankAccounts)
{
    QStringList lines;
    for (const int32_t id : ids) {
        TBankAccountRec account;
        FindBankAccountById(id, bankAccounts, account);
        lines << account.AccountNr + QStringLiteral(" / ") + account.BankCode + QStringLiteral(" - ") +
                     account.AccountName;
    }
    // The indent goes between accounts only; the first one follows the label "Bank. účet:"
    // directly.
    return lines.join(QStringLiteral("\r\n") + KBankIndent);
}

QString BankImportQuestion(const TBankImportResult &result, const std::vector<TBankAccountRec> &bankAccounts)
{
    // The dates and accounts are meaningful only after at least one line was imported.
    return QStringLiteral("Súhlasíte s tým, aby Import vytvoril v peňažnom denníku:    \r\n\n") + KBankIndent +
           PluralText(result.Count, QStringLiteral(" bankový doklad"), QStringLiteral(" bankové doklady"),
                      QStringLiteral(" bankových dokladov"), true) +
           QStringLiteral("\r\n\n    Za obdobie:   ") + DateText(result.From) + QStringLiteral(" - ") +
           DateText(result.To) + QStringLiteral("\r\n\n    Bank. účet:   ") +
           BankAccountsText(result.BankAccountIds, bankAccounts);
}

QString BankDuplicateWarning(const TBankImportResult &result)
{
    if (result.Matching == 0)
        return QString();
    // A match only raises this question and blocks nothing here: 3 matches among 12 lines read "3
    // z 12".
    return QStringLiteral("Výpis bol pravdepodobne už naimportovaný:    \r\n\n"
                          "V denníku už existuje rovnaký doklad (bankový účet, dátum, smer, suma) pre ") +
           QString::number(result.Matching) + QStringLiteral(" z ") + QString::number(result.Count) +
           QStringLiteral(" riadkov výpisu.\r\n\nNaozaj chcete výpis importovať?");
}
