/*
 * Gathers the opened year's data and the association's texts, and has the report laid out and
 * prepared from them each time a report is asked for.
 */
#include "statements/reports/StatementsReportDlg.h"

#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/tables/Foc.h"
#include "statements/reports/StatementsReport.h"

#include <QCheckBox>

TfrxStatements::TfrxStatements(TReportMode mode, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Sumár vyúčtovaní"), QStringLiteral("Statmnts_EntryOnNewPage"),
                    DbSettings.Statmnts_EntryOnNewPage, parent)
{
    setObjectName(QStringLiteral("frxStatements"));
    FinishLayout();
    chkbxEntryOnNewPage->setFocus();
}

TPreparedReport TfrxStatements::PrepareReport()
{
    // Kept in a member because the report reads the rows in place and does not copy them; a new
    // preparation replaces them.
    FRows = BuildStatementsReport(LoadStatementsReportSource(DbSettings.Bookkeeping()), YearEnd);
    TFocRec foc;
    GetFoc(&foc);
    TStatementsReportTexts texts;
    texts.FocName = CurrentDatabase.Name;
    // The address block comes with CR LF line ends; the report gets it with plain LF.
    texts.FocAddress = AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC)
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texts.Year = YearOf(YearStart);
    // The checkbox is read at this moment, so a changed choice takes effect with the next
    // preparation.
    TStatementsReport report(FRows, texts, chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
