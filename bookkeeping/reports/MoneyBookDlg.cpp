/*
 * Asks for the period, and for the account in the bank book, then builds the book's rows from the
 * journal's lists and hands them with a filled header to PrepareMoneyBook. The lists are held by
 * pointer and must live as long as the dialog.
 */
#include "bookkeeping/reports/MoneyBookDlg.h"

#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/tables/Foc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

QString MoneyBookDialogName(TMoneyBook book)
{
    switch (book) {
    case TMoneyBook::Cash:
        return QStringLiteral("frxCashBook");
    case TMoneyBook::Bank:
        return QStringLiteral("frxBankBook");
    case TMoneyBook::Internal:
        // Leaves the switch for the final return, so the function returns a name on every path.
        break;
    }
    return QStringLiteral("frxInternalBook");
}
} // namespace

TfrxMoneyBook::TfrxMoneyBook(TMoneyBook book, TReportMode mode, const TMoneyBookSources &sources, QWidget *parent)
    : TReportDialog(mode, MoneyBookTitle(book), parent), FBook(book), FSources(sources)
{
    setObjectName(MoneyBookDialogName(book));
    TFormGrid grid(grpbxReport);
    // Gets the dialog itself as the holder of the period widgets, which the code below uses as
    // dtFromPeriod, dtToPeriod and chkbxToPeriod.
    FPeriod = new TReportPeriod(grid, 0, this, *this, TPeriodCaption::Accounting, TPeriodBox::Untitled);
    // In the other two books the combo and its label stay null, so any use of them has to check
    // the book first.
    if (book == TMoneyBook::Bank) {
        cboxBankAccount = grid.Combo("cboxBankAccount", QStringLiteral("Bankový účet"), 1, 0, 3);
        lbBankAccount = grid.LabelOf(cboxBankAccount);
        lbBankAccount->setObjectName(QStringLiteral("lbBankAccount"));
        FillBankAccountCombo(cboxBankAccount, *FSources.BankAccounts, -1);
    }
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    FPeriod->SetWholeOpenedYear();
    dtFromPeriod->setFocus();
}

TPreparedReport TfrxMoneyBook::PrepareReport()
{
    TBankAccountRec account; // the cash desk when the list has none
    // The test of the book keeps the null combo from being read. The cash and internal books both
    // look up id 0.
    account.BankAccountId = FBook == TMoneyBook::Bank ? ComboSelectedId(cboxBankAccount) : 0;
    for (const TBankAccountRec &a : *FSources.BankAccounts)
        if (a.BankAccountId == account.BankAccountId)
            account = a;
    const TDateRange period = FPeriod->Range();
    // The full lists go in along with the period, not entries filtered beforehand.
    const TMoneyBookRows rows =
        BuildMoneyBookRows(FBook, account, *FSources.Entries, *FSources.BankAccounts, YearStart, period);
    TFocRec foc;
    GetFoc(&foc);
    TMoneyBookHeader header;
    header.FocName = CurrentDatabase.Name;
    header.FocAddress = AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC);
    header.Period = DayRangeTextOfPickers(*dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
    header.Dates = period;
    header.BankAccountName = account.AccountName;
    header.BankName = account.BankName;
    header.City = account.City;
    header.AccountNr = account.AccountNr + QStringLiteral(" / ") + account.BankCode;
    // An id of zero or less gives an empty text instead of a formatted number.
    header.AccountId = account.AccountId > 0 ? FormatAccountId(account.AccountId) : QString();
    // The ledger account is printed in double entry bookkeeping only.
    header.ShowAccountId = FSources.Mode == TBookkeeping::DoubleEntry;
    return PrepareMoneyBook(FBook, rows, header);
}

void ShowMoneyBookReport(TMoneyBook book, TReportMode mode, const TMoneyBookSources &sources, QWidget *parent)
{
    // Modal and local: exec returns when the dialog closes, so the caller's lists need to last
    // only for this call.
    TfrxMoneyBook dialog(book, mode, sources, parent);
    dialog.exec();
}
