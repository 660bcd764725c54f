/*
 * Lets the user pick a period and a part of the money journal, then turns that choice into a
 * prepared report. The constructor builds the widgets, Choice reads the radio buttons, and
 * PrepareReport passes the caller's lists through BuildMoneyJournalData and PrepareMoneyJournal.
 * The sources are copied, but the lists in them remain the caller's and are reached through
 * pointers.
 */
#include "bookkeeping/reports/MoneyJournalDlg.h"

#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/tables/Foc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrxBookEntries::TfrxBookEntries(TReportMode mode, const TMoneyJournalSources &sources, QWidget *parent)
    : TReportDialog(mode, MoneyJournalTitles(sources.Mode).BookName, parent), FSources(sources)
{
    setObjectName(QStringLiteral("frxBookEntries"));
    grpbxReport->setObjectName(QStringLiteral("grpbxBookEntries"));
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this, TPeriodCaption::Accounting, TPeriodBox::Untitled);
    // Button is a reference to the member pointer, so the loop below fills in the members
    // themselves. The array order is the order on screen, in grid rows 1 to 4 under the period in
    // row 0.
    const struct {
        QRadioButton *&Button;
        const char *Name;
        QString Caption;
    } choices[] = {{rbtnAll, "rbtnAll", QStringLiteral("Kompletná zostava")},
                   {rbtnBankCash, "rbtnBankCash", QStringLiteral("Bankové účty, Pokladňa")},
                   {rbtnIncome, "rbtnIncome", QStringLiteral("Príjmy služieb")},
                   {rbtnExpense, "rbtnExpense", QStringLiteral("Výdavky služieb")}};
    int row = 1;
    for (const auto &choice : choices) {
        choice.Button = new QRadioButton(choice.Caption, grpbxReport);
        choice.Button->setObjectName(QString::fromLatin1(choice.Name));
        grid.Layout()->addWidget(choice.Button, row++, 1, 1, 3);
    }
    // The buttons share one parent, so Qt keeps them exclusive and checking one clears the others.
    rbtnAll->setChecked(true);
    grid.Layout()->setColumnStretch(3, 1);
    // "Nastavenia..." has no function yet.
    btnSetup = new QPushButton(QStringLiteral("Nastavenia..."), this);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    btnSetup->setVisible(false);
    FinishLayout();
    FPeriod->SetWholeOpenedYear();
    dtFromPeriod->setFocus();
}

TMoneyJournalChoice TfrxBookEntries::Choice() const
{
    if (rbtnBankCash->isChecked())
        return TMoneyJournalChoice::BankCash;
    if (rbtnIncome->isChecked())
        return TMoneyJournalChoice::Income;
    if (rbtnExpense->isChecked())
        return TMoneyJournalChoice::Expense;
    // The complete report is also the fallback when no other button is checked.
    return TMoneyJournalChoice::All;
}

TPreparedReport TfrxBookEntries::PrepareReport()
{
    // Filter selects the entries, while FilterItems below supplies just the printed text, so the
    // caller has to keep the two in agreement. The four list pointers are dereferenced unchecked
    // and must be set.
    TMoneyJournalSelection selection;
    selection.Mode = FSources.Mode;
    selection.Period = FPeriod->Range();
    selection.Filter = FSources.Filter;
    const TMoneyJournalData data = BuildMoneyJournalData(*FSources.Entries, *FSources.BankAccounts, *FSources.Splits,
                                                         *FSources.Services, selection, Choice());
    TFocRec foc;
    GetFoc(&foc);
    TMoneyJournalHeader header = MoneyJournalTitles(FSources.Mode);
    header.FocName = CurrentDatabase.Name;
    header.FocAddress = AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC);
    header.Period = DayRangeTextOfPickers(*dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
    header.Filter = MoneyJournalFilterText(FSources.FilterItems);
    return PrepareMoneyJournal(data, header);
}

void ShowMoneyJournalReport(TReportMode mode, const TMoneyJournalSources &sources, QWidget *parent)
{
    // exec blocks until the dialog closes, so the caller's lists need to live no longer than this
    // call.
    TfrxBookEntries dialog(mode, sources, parent);
    dialog.exec();
}
