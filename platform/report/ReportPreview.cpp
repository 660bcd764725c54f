/*
 * Shows a prepared report page by page in a dialog and lets the user zoom, search, print and
 * export it. The dialog owns the report, and the page view is handed the address of one page in
 * it. Every change of page, from the actions, the spin box, a search or a new report, goes through
 * ShowPage, which limits the index, hands over the page and has UpdateControls bring the controls
 * into line. Zooming goes through SetZoom in the same way. Printing and exporting work on the
 * whole report, whichever page is shown.
 */
#include "platform/report/ReportPreview.h"

#include "core/ui/MessageBox.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportXlsx.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr double ZoomStep = 1.25;
constexpr double ZoomMin = 0.25;
constexpr double ZoomMax = 4.0;

} // namespace

TfrmReportPreview::TfrmReportPreview(TPreparedReport report, QWidget *parent)
    : QDialog(parent), FReport(std::move(report))
{
    setObjectName("frmReportPreview");
    setWindowTitle("Náhľad - " + FReport.name);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 1000);

    // The widgets are made without a parent; the scroll area, the layout and the toolbar take them
    // over below.
    FView = new TReportPageView;
    FScroll = new QScrollArea;
    FScroll->setObjectName("sbxPages");
    FScroll->setAlignment(Qt::AlignHCenter);
    FScroll->setBackgroundRole(QPalette::Dark);
    FScroll->setWidget(FView);
    FPageEdit = new QSpinBox;
    FPageEdit->setObjectName("edPage");
    FPageCount = new QLabel;
    FPageCount->setObjectName("lbPageCount");
    FFindEdit = new QLineEdit;
    FFindEdit->setObjectName("edFind");
    FFindEdit->setPlaceholderText("Hľadať");
    FFindEdit->setMaximumWidth(180);
    FStatus = new QLabel;
    FStatus->setObjectName("lbStatus");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar;
    bar->setObjectName("tlbrPreview");
    layout->addWidget(bar);
    layout->addWidget(FScroll, 1);
    layout->addWidget(FStatus);
    // The actions must exist before the toolbar picks them by position and before Refresh, whose
    // UpdateControls enables and disables the four page actions.
    BuildActions();
    // Positions follow the order of the add calls in BuildActions: three for output, three for
    // zoom, four for pages and the search last. An action added or moved there shifts these
    // groups.
    bar->addActions(actions().mid(0, 3));
    bar->addSeparator();
    bar->addActions(actions().mid(3, 3));
    bar->addSeparator();
    bar->addAction(FFirst);
    bar->addAction(FPrior);
    bar->addWidget(FPageEdit);
    bar->addWidget(FPageCount);
    bar->addAction(FNext);
    bar->addAction(FLast);
    bar->addSeparator();
    bar->addWidget(FFindEdit);
    bar->addAction(actions().last());

    // The spin box counts pages from 1, ShowPage from 0.
    connect(FPageEdit, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
    connect(FFindEdit, &QLineEdit::returnPressed, this, [this] { FindText(FFindEdit->text()); });
    connect(FView, &TReportPageView::TagClicked, this, &TfrmReportPreview::ObjectClicked);
    Refresh();
}

void TfrmReportPreview::BuildActions()
{
    auto add = [this](const char *name, const QString &text, const QKeySequence &key, auto slot) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        // Adding the action to the dialog itself makes its shortcut work there and builds the list
        // the constructor reads by position.
        addAction(action);
        return action;
    };
    add("actnPrint", "Tlačiť", QKeySequence::Print, [this] { PrintReportWithDialog(FReport, this); });
    add("actnExportPdf", "Export do PDF", QKeySequence(), [this] { ExportWithDialog(false); });
    add("actnExportXlsx", "Export do tabuľky", QKeySequence(), [this] { ExportWithDialog(true); });
    add("actnZoomIn", "Zväčšiť", QKeySequence::ZoomIn, [this] { SetZoom(Zoom() * ZoomStep); });
    add("actnZoomOut", "Zmenšiť", QKeySequence::ZoomOut, [this] { SetZoom(Zoom() / ZoomStep); });
    // Takes the smaller of the two ratios so that both sides of the page fit. At 96 dpi a page 210
    // mm wide is about 794 pixels at zoom 1, so a viewport 397 pixels wide allows at most 0.5.
    // SetZoom still applies its limits to the result.
    add("actnZoomWhole", "Celá strana", QKeySequence(), [this] {
        const QSize area = FScroll->viewport()->size();
        const double ppm = logicalDpiX() / 25.4;
        SetZoom(std::min(area.width() / (FReport.pageSize.width() * ppm),
                         area.height() / (FReport.pageSize.height() * ppm)));
    });
    FFirst = add("actnFirstPage", "Prvá strana", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(0); });
    FPrior =
        add("actnPriorPage", "Predchádzajúca strana", QKeySequence(Qt::Key_PageUp), [this] { ShowPage(FPage - 1); });
    FNext = add("actnNextPage", "Ďalšia strana", QKeySequence(Qt::Key_PageDown), [this] { ShowPage(FPage + 1); });
    FLast = add("actnLastPage", "Posledná strana", QKeySequence(Qt::CTRL | Qt::Key_End),
                [this] { ShowPage(FReport.PageCount() - 1); });
    add("actnFind", "Hľadať", QKeySequence::FindNext, [this] { FindText(FFindEdit->text()); });
}

void TfrmReportPreview::SetReport(TPreparedReport report)
{
    // The view was given the address of a page in the old report, so Refresh has to follow at once
    // and hand it one from the new report.
    FReport = std::move(report);
    Refresh();
}

// Brings the dialog into line with FReport after it was set or replaced. The search position goes
// back to the start of the report, while the page number is kept as far as the new report reaches:
// page 5 becomes page 3 when only three are left.
void TfrmReportPreview::Refresh()
{
    FFoundPage = 0;
    FFoundItem = -1;
    {
        // A new range can change the spin box's value; blocked, that does not call ShowPage before
        // the rest is up to date.
        const QSignalBlocker block(FPageEdit);
        FPageEdit->setRange(1, std::max(1, FReport.PageCount()));
    }
    FPageCount->setText(" / " + QString::number(FReport.PageCount()));
    ShowPage(FPage);
}

void TfrmReportPreview::ShowPage(int index)
{
    // Any index is accepted: -1 shows the first page, one past the end the last. For an empty
    // report the index is 0 and the view gets a null page.
    FPage = std::clamp(index, 0, std::max(0, FReport.PageCount() - 1));
    FView->SetPage(FReport.pages.empty() ? nullptr : &FReport.pages[FPage], FReport.pageSize);
    UpdateControls();
}

void TfrmReportPreview::UpdateControls()
{
    {
        // The value only follows FPage here; without the block it would call ShowPage again.
        const QSignalBlocker block(FPageEdit);
        FPageEdit->setValue(FPage + 1);
    }
    FFirst->setEnabled(FPage > 0);
    FPrior->setEnabled(FPage > 0);
    FNext->setEnabled(FPage + 1 < FReport.PageCount());
    FLast->setEnabled(FPage + 1 < FReport.PageCount());
}

double TfrmReportPreview::Zoom() const
{
    return FView->Zoom();
}

void TfrmReportPreview::SetZoom(double zoom)
{
    // The limits hold for every way of zooming, and the status shows the zoom the view took, not
    // the one asked for.
    FView->SetZoom(std::clamp(zoom, ZoomMin, ZoomMax));
    FStatus->setText(QString::number(qRound(FView->Zoom() * 100)) + " %");
}

// Finds the next text item that contains the text, ignoring case, and shows and highlights it. The
// same text asked for again goes on behind the last hit, even if the user has turned pages since;
// a different text starts at the page shown. The search runs to the end of the report and does not
// wrap around.
bool TfrmReportPreview::FindText(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.compare(FFoundText, Qt::CaseInsensitive) != 0) {
        FFoundText = text;
        FFoundPage = FPage;
        FFoundItem = -1;
    }
    for (int page = FFoundPage; page < FReport.PageCount(); ++page) {
        const auto &items = FReport.pages[page].items;
        // Only the page of the last hit is entered behind that hit; later pages are searched from
        // their first item. With FFoundItem at -1 this gives 0.
        const int from = page == FFoundPage ? FFoundItem + 1 : 0;
        for (int i = from; i < static_cast<int>(items.size()); ++i) {
            if (items[i].kind != TObjectKind::Text || !items[i].text.contains(text, Qt::CaseInsensitive))
                continue;
            FFoundPage = page;
            FFoundItem = i;
            ShowPage(page);
            FView->SetHighlight(items[i].rect);
            // Item rectangles are in millimetres, the scroll area works in the view's pixels at
            // its present zoom.
            const double ppm = FView->PixelsPerMm();
            FScroll->ensureVisible(static_cast<int>(items[i].rect.center().x() * ppm),
                                   static_cast<int>(items[i].rect.center().y() * ppm));
            FStatus->clear();
            return true;
        }
    }
    FStatus->setText("Text \"" + text + "\" sa nenašiel.");
    // Forgetting the text makes the next search for it start afresh from the page then shown.
    FFoundText.clear();
    return false;
}

bool TfrmReportPreview::ExportPdf(const QString &fileName)
{
    return ExportReportPdf(FReport, fileName);
}

bool TfrmReportPreview::ExportXlsx(const QString &fileName)
{
    return ExportReportXlsx(FReport, fileName);
}

QString TfrmReportPreview::DefaultFileName(const QString &extension) const
{
    QString name = FReport.name;
    // These characters are not allowed in Windows file names, and a slash would be read as a
    // folder: "A/B" becomes "A_B".
    name.replace(QRegularExpression("[\\\\/:*?\"<>|]"), "_");
    if (name.trimmed().isEmpty())
        name = "Zostava";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + extension);
}

bool PrintReportWithDialog(const TPreparedReport &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.name);
    // Offers the whole report as the page range before the dialog opens.
    printer.setFromTo(1, report.PageCount());
    QPrintDialog dialog(&printer, parent);
    // A cancelled dialog returns false without a message; a failed print returns false after
    // showing one.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (PrintReport(report, printer))
        return true;
    ShowError(QStringLiteral("Zostavu sa nepodarilo vytlačiť."), QString(), parent);
    return false;
}

void TfrmReportPreview::ExportWithDialog(bool spreadsheet)
{
    const QString extension = spreadsheet ? ".xlsx" : ".pdf";
    const QString filter = spreadsheet ? "Excel (*.xlsx)" : "PDF (*.pdf)";
    const QString fileName = QFileDialog::getSaveFileName(this, spreadsheet ? "Export do tabuľky" : "Export do PDF",
                                                          DefaultFileName(extension), filter);
    if (fileName.isEmpty())
        return;
    const bool written = spreadsheet ? ExportXlsx(fileName) : ExportPdf(fileName);
    if (!written) {
        ShowError("Súbor " + fileName + " sa nepodarilo zapísať.", QString(), this);
        return;
    }
    // Only a spreadsheet is opened after the export, in the system's program for it.
    if (spreadsheet)
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}
