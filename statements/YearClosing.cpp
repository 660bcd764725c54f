/*
 * Shows the closing of the year as service groups with two rows for each closing record, runs the
 * closing when the year has none, and leads the user through making the next year's database.
 * Activate starts a timer, the timer calls RunYearClosing, and that reloads the tab with the new
 * rows. Reload fills Closings and Totals, from which the text and look callbacks work by the index
 * in each node. ConvertYear checks, asks and only then runs, leaving at the first refusal or
 * failure.
 */
#include "statements/YearClosing.h"

#include "core/base/Calendar.h"
#include "core/base/RecordLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatabaseSwitch.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DbError.h"
#include "db/Nulls.h"
#include "db/tables/Messages.h"
#include "db/tables/Statements.h"
#include "statements/NextYearDlg.h"
#include "statements/ProtocolStatus.h"
#include "statements/RunTabLayout.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearMoneyLedger.h"
#include "statements/nextyear/NextYearPrescriptions.h"
#include "statements/nextyear/NextYearRounding.h"
#include "statements/nextyear/NextYearRun.h"
#include "statements/nextyear/NextYearTexts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor KSecondaryText(96, 96, 96);

// Picks the background by column; a default QColor is invalid and stands for no tint. In column 4
// the service that takes the cost differences gets the stronger blue before its allocability is
// looked at, while column 3 of a service that is not allocable stays plain.
QColor ClosingColumnTint(int column, bool allocable, bool takesDifferences)
{
    switch (column) {
    case 1:
    case 2:
        return {255, 252, 224}; // light yellow
    case 3:
    case 4:
        if (column == 4 && takesDifferences)
            return {196, 220, 255};
        return allocable ? QColor(230, 240, 255) : QColor();
    case 5:
        return {232, 250, 232}; // light green
    case 6:
        return {255, 236, 232}; // light red
    default:
        return {};
    }
}

std::vector<TTreeColumn> ClosingColumns()
{
    const TYearClosingCells headers = YearClosingHeaders();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<TTreeColumn> columns{TTreeColumn{headers[0], 250}};
    for (int c = 1; c < KYearClosingColumns; ++c)
        columns.push_back(TTreeColumn{headers[c], c == 2 || c == 4 ? 130 : 110, right, 0, Qt::AlignCenter});
    return columns;
}

} // namespace

TfrmYearClosing::TfrmYearClosing(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmYearClosing"));
    SetOffersNew(false);
    btnConvertYear = new QPushButton(QStringLiteral("Prechod do ďalšieho roku"), pnlForm);
    btnConvertYear->setObjectName(QStringLiteral("btnConvertYear"));
    connect(btnConvertYear, &QPushButton::clicked, this, &TfrmYearClosing::ConvertYear);
    const TRunTabWidgets widgets =
        LayOutRunTab(this, QStringLiteral("lbYearClosing"), YearClosingProtocol, ClosingColumns(), {btnConvertYear});
    lbYearClosing = widgets.Title;
    vst = widgets.Tree;
    pnlProtocol = widgets.Protocol;
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        if (data.Kind == nkServiceGroup)
            return column == 0 ? ServiceGroups[data.Index].Name : QString();
        const TServiceClosingRec &closing = Closings[data.Index];
        // The node's index leads to the closing record, and the service is then searched by its
        // id; if it is not found, the cells stay empty. Both rows of a pair share one record, and
        // the kind nkClosingSecond selects the second row's figures.
        const TServiceRec *service =
            FindFirst(Services, [&](const TServiceRec &s) { return s.ServiceId == closing.ServiceId; });
        return service ? YearClosingCells(*service, closing, data.Kind == nkClosingSecond, Totals)[column] : QString();
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });

    tmrCloseServices = new QTimer(this);
    tmrCloseServices->setObjectName(QStringLiteral("tmrCloseServices"));
    // The single shot lets Activate return to the event loop first, so the tab can be painted
    // before the closing keeps the thread busy.
    tmrCloseServices->setInterval(100);
    tmrCloseServices->setSingleShot(true);
    connect(tmrCloseServices, &QTimer::timeout, this, &TfrmYearClosing::RunYearClosing);
}

void TfrmYearClosing::Activate()
{
    lbYearClosing->setText(QStringLiteral("UZÁVIERKA ROKU ") + QString::number(YearOf(YearStart)));
    vst->SetColumns(ClosingColumns()); // the rounding column names the year's hundredth
    pnlProtocol->UpdateStatus();
    // Reload does not read these two lists again but groups the closings by them, so they must be
    // loaded before the base class activates the tab.
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    TfrmTab::Activate();
    if (!ServiceClosingsExist(YearOf(YearStart)))
        tmrCloseServices->start();
}

void TfrmYearClosing::RunYearClosing()
{
    TYearClosingResult result;
    {
        // The form is disabled for the length of the run so that its button cannot start another
        // one. The inner block also ends the hourglass before a message can open.
        pnlForm->setEnabled(false);
        THourglass hourglass;
        pnlProtocol->StartProgress(4);
        // The leading colons choose the free function; without them the name would mean this
        // method itself.
        result = ::RunYearClosing(DbSettings.Bookkeeping(), Services, [this] { pnlProtocol->StepProgress(); });
        pnlProtocol->FinishProgress();
        pnlForm->setEnabled(true);
    }
    if (!result.Committed)
        ShowInformation(result.ErrorText, QStringLiteral("Informácia"), this, result.ErrorDetail);
    // The tab is reloaded after a failed run as well, so it shows what the database really holds.
    Reload(ReloadFirstRow);
    // The status must be refreshed before UpdateControls, which reads the protocol's ranking to
    // enable the button.
    pnlProtocol->UpdateStatus();
    UpdateControls();
}

void TfrmYearClosing::ConvertYear()
{
    const int year = YearOf(YearStart);
    const TNextYearTarget target = OpenedNextYearTarget();
    // A refusal ends the matter before the statements are read or the user is asked anything.
    if (target.Refused()) {
        ShowNotice(target.Refusal, QString(), this);
        return;
    }
    TStatementReceivables receivables;
    try {
        // The receivables are read before the question because the dialog takes them; a database
        // error is shown and nothing has been started yet.
        receivables = ReadStatementReceivables(DbSettings.Bookkeeping(), year);
    } catch (const TDbError &error) {
        ShowDbError(error, QString(), this);
        return;
    }
    TdlgNextYear question(target.Path, year, receivables, DefaultNextYearDates(QDateFromDate(TodayDate()), year), this);
    if (question.exec() != QDialog::Accepted)
        return;
    TNextYearResult result;
    {
        pnlForm->setEnabled(false);
        THourglass hourglass;
        pnlProtocol->StartProgress(KNextYearSteps);
        TNextYearOptions options;
        options.Step = [this](TNextYearStep) { pnlProtocol->StepProgress(); };
        options.Dates = question.Dates();
        // The list can be moved, not copied, because the dialog has finished with it and the
        // closing message takes its figures from the result.
        options.Receivables = std::move(receivables);
        result = RunNextYear(DbSettings.Bookkeeping(), options);
        pnlProtocol->FinishProgress();
        pnlForm->setEnabled(true);
    }
    if (!result.Done) {
        ShowNotice(result.ErrorText, QString(), this, result.ErrorDetail);
        return;
    }
    ShowInformation(NextYearDoneText(result.Path, year, result.StatementReceivables) +
                        NextYearRoundingText(result.RoundingLines) + NextYearMoneyLedgerText(result.MoneyLedgerLines) +
                        UnpaidPrescriptionsText(result.UnpaidPrescriptions, year),
                    QString(), this);
    if (AskYesNo(NextYearOpenQuestion(year), QString(), this) && OpenAnotherDatabase) {
        // The next database is described by a copy of the current one with the year and the
        // extension changed, so the rest of its description carries over; from 2011 the year
        // becomes 2012.
        TDatabaseInfo next = CurrentDatabase;
        next.Year = year + 1;
        next.Extension = QLatin1Char('.') + QFileInfo(result.Path).suffix(); // "DOM.D12" as it was made
        OpenAnotherDatabase(next);
    }
}

void TfrmYearClosing::Reload(int SelectId)
{
    // Activating the tab is treated as a plain reload that keeps the selected row.
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        TStatementList statements;
        TServiceStatementList lines;
        GetStatements(&statements);
        GetServiceStatements(&lines);
        GetServiceClosings(&Closings, YearOf(YearStart));
        // The totals are worked out after all three reads, since they sum the statements, their
        // lines and the closings; the cells of the rows depend on them.
        Totals = {DbSettings.CostDiffServiceId, StatementRoundingTotal(statements, lines),
                  CostDifferenceTotal(Closings)};
        for (size_t g = 0; g < ServiceGroups.size(); ++g) { // by id
            // The group's row is added with its first closing, so a group without closings does
            // not appear. Within a group the rows follow the order of Services.
            TTreeNode groupRow = NoNode;
            for (const TServiceRec &service : Services) {
                if (service.ServiceGroupId != ServiceGroups[g].ServiceGroupId)
                    continue;
                for (size_t c = 0; c < Closings.size(); ++c) {
                    if (Closings[c].ServiceId != service.ServiceId)
                        continue;
                    if (groupRow == NoNode)
                        groupRow = vst->AddChild(
                            NoNode, {nkServiceGroup, ServiceGroups[g].ServiceGroupId, static_cast<int32_t>(g)});
                    // Both rows carry the same id and index and differ in their kind alone.
                    vst->AddChild(groupRow, {nkClosingFirst, Closings[c].ServiceClosingId, static_cast<int32_t>(c)});
                    vst->AddChild(groupRow, {nkClosingSecond, Closings[c].ServiceClosingId, static_cast<int32_t>(c)});
                }
            }
        }
    });
    vst->FullExpand();
}

void TfrmYearClosing::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    look.LineColor = QColor(192, 192, 192);
    if (data.Kind == nkServiceGroup) {
        BoldGroupRowLook(look);
        look.LineBelow = true;
        return;
    }
    const TServiceClosingRec &closing = Closings[data.Index];
    const TServiceRec *service =
        FindFirst(Services, [&](const TServiceRec &s) { return s.ServiceId == closing.ServiceId; });
    const bool allocable = service && service->IsAllocable;
    const bool takesDifferences = closing.ServiceId == Totals.CostDiffServiceId;
    look.Background = ClosingColumnTint(column, allocable, takesDifferences);
    // Orange marks columns 2 and 4 in the first row of the service that takes the differences. In
    // second rows the figures turn grey, but the first column keeps its normal colour.
    if (takesDifferences && data.Kind == nkClosingFirst && (column == 2 || column == 4))
        look.TextColor = QColor(221, 106, 30); // orange
    else if (data.Kind == nkClosingSecond && column > 0)
        look.TextColor = KSecondaryText;
    // The line is drawn under the second row alone, which holds the two rows of a service
    // together.
    look.LineBelow = data.Kind == nkClosingSecond;
}

void TfrmYearClosing::UpdateControls()
{
    TfrmTab::UpdateControls();
    // The next year can be made only from a closed year whose protocol ranks from 0 to 2; a
    // ranking of -1 or 3 keeps the button disabled.
    btnConvertYear->setEnabled(IsClosedYear && pnlProtocol->Ranking() >= 0 && pnlProtocol->Ranking() <= 2);
}
