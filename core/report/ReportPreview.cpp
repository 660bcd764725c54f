/*
 * Shows a prepared report page by page and carries out the user's commands on it: moving, zooming,
 * searching, printing and exporting. The dialog owns the report and hands the page view a pointer
 * to the current page, so a new report goes through Refresh, which ends in ShowPage and hands over
 * a pointer again. The spin box, the outline, the page actions and the search all change pages
 * through ShowPage, which clamps the index and then brings the controls in line. The export
 * actions share ExportWithDialog, which asks for a file, writes it and opens it through
 * replaceable functions.
 */
#include "core/report/ReportPreview.h"

#include "core/report/ReportPageView.h"
#include "core/report/ReportPainter.h"
#include "core/report/ReportXlsx.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/MessageBox.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Zooming out divides by the same step, so it undoes zooming in except after a limit was hit: six
// steps up from 1 give 3.81, the seventh is cut to 4, and one step down then gives 3.2.
constexpr double ZoomStep = 1.25;
constexpr double ZoomMin = 0.25;
constexpr double ZoomMax = 4.0;

// The pictures the preview draws for the tools that the icon theme lacks:
// a magnifier with a plus or a minus, a page, a magnifier alone.
enum class TPreviewPicture { ZoomIn, ZoomOut, WholePage, Find };

QIcon DrawnPreviewPicture(TPreviewPicture picture)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3C, 0x3C, 0x3C), 2, Qt::SolidLine, Qt::RoundCap));
    if (picture == TPreviewPicture::WholePage) {
        painter.drawRect(QRectF(6, 3, 12, 18));
        for (const int y : {8, 12, 16})
            painter.drawLine(QPointF(9, y), QPointF(15, y));
        return QIcon(pixmap);
    }
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
    // The lens is centred on (9, 9). Both zoom pictures get the horizontal stroke, and the plus
    // adds the vertical one; the Find picture keeps an empty lens.
    if (picture == TPreviewPicture::ZoomIn || picture == TPreviewPicture::ZoomOut)
        painter.drawLine(QPointF(6, 9), QPointF(12, 9));
    if (picture == TPreviewPicture::ZoomIn)
        painter.drawLine(QPointF(9, 6), QPointF(9, 12));
    return QIcon(pixmap);
}

// The line under the pages that says where an export went.
QString ExportedText(const QString &fileName)
{
    return "Zostava je uložená v súbore " + QDir::toNativeSeparators(fileName);
}

} // namespace

TfrmReportPreview::TfrmReportPreview(TPreparedReport report, QWidget *parent)
    : QDialog(parent), FReport(std::move(report))
{
    setObjectName("frmReportPreview");
    setWindowTitle("Náhľad - " + FReport.name);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a known screen, a free area of 1366 x 728 is assumed.
    resize(InitialSize(screen ? screen->availableGeometry().size() : QSize(1366, 728)));

    // The widgets are created without a parent; the scroll area, splitter, tool bar and layout
    // take ownership as each is added.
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
    FOutline = new QListWidget;
    FOutline->setObjectName("lstOutline");
    auto *split = new QSplitter;
    split->setObjectName("splOutline");
    split->addWidget(FOutline);
    split->addWidget(FScroll);
    // Only the page area stretches, so the outline keeps its width when the window is resized.
    split->setStretchFactor(1, 1);
    split->setSizes({180, 700});
    layout->addWidget(split, 1);
    layout->addWidget(FStatus);
    BuildActions();
    // The groups are cut from actions() by position: the first three are print and the exports,
    // the next three the zooms, the last one find. They follow the order of the add calls in
    // BuildActions, so an action inserted or appended there shifts them.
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

    AskExportFile = [this](const QString &caption, const QString &fileName, const QString &filter) {
        return AskSaveFileName(this, caption, fileName, filter);
    };
    OpenExportedFile = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    // The spin box counts pages from 1, ShowPage from 0.
    connect(FPageEdit, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
    connect(FFindEdit, &QLineEdit::returnPressed, this, [this] { FindText(FFindEdit->text()); });
    connect(FView, &TReportPageView::TagClicked, this, &TfrmReportPreview::ObjectClicked);
    connect(FOutline, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no entry is current.
        if (row >= 0 && row < static_cast<int>(FReport.outline.size()))
            ShowPage(FReport.outline[static_cast<size_t>(row)].page);
    });
    // Comes last because it reaches UpdateControls, which needs the page actions and widgets to
    // exist.
    Refresh();
}

QSize TfrmReportPreview::InitialSize(const QSize &available)
{
    // On a free area of 1366 x 728 the limit is 1229 x 655, so the window opens at 900 x 655.
    return QSize(900, 1000).boundedTo(available * 0.9);
}

void TfrmReportPreview::BuildActions()
{
    auto add = [this](const char *name, const QString &text, const QKeySequence &key, auto slot) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        // Adding the action to the dialog makes its shortcut work there and puts it in the
        // actions() list from which the constructor fills the tool bar.
        addAction(action);
        return action;
    };
    add("actnPrint", "Tlačiť", QKeySequence::Print, [this] { PrintReportWithDialog(FReport, this); });
    add("actnExportPdf", "Export do PDF", QKeySequence(), [this] { ExportWithDialog(false); });
    add("actnExportXlsx", "Export do tabuľky", QKeySequence(), [this] { ExportWithDialog(true); });
    add("actnZoomIn", "Zväčšiť", QKeySequence::ZoomIn, [this] { SetZoom(Zoom() * ZoomStep); });
    add("actnZoomOut", "Zmenšiť", QKeySequence::ZoomOut, [this] { SetZoom(Zoom() / ZoomStep); });
    add("actnZoomWhole", "Celá strana", QKeySequence(), [this] { SetZoom(PageFitZoom(true)); });
    FFirst = add("actnFirstPage", "Prvá strana", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(0); });
    FPrior =
        add("actnPriorPage", "Predchádzajúca strana", QKeySequence(Qt::Key_PageUp), [this] { ShowPage(FPage - 1); });
    FNext = add("actnNextPage", "Ďalšia strana", QKeySequence(Qt::Key_PageDown), [this] { ShowPage(FPage + 1); });
    FLast = add("actnLastPage", "Posledná strana", QKeySequence(Qt::CTRL | Qt::Key_End),
                [this] { ShowPage(FReport.PageCount() - 1); });
    add("actnFind", "Hľadať", QKeySequence::FindNext, [this] { FindText(FFindEdit->text()); });
    // Zoom, pages and find show as pictures (their texts as tips), so that
    // the tool bar fits a small screen: the icon theme's, else the style's
    // or drawn ones.
    const struct {
        const char *Action, *Icon;
        QIcon Fallback;
    } pictures[] = {{"actnZoomIn", "zoom-in", DrawnPreviewPicture(TPreviewPicture::ZoomIn)},
                    {"actnZoomOut", "zoom-out", DrawnPreviewPicture(TPreviewPicture::ZoomOut)},
                    {"actnZoomWhole", "zoom-fit-best", DrawnPreviewPicture(TPreviewPicture::WholePage)},
                    {"actnFirstPage", "go-first", style()->standardIcon(QStyle::SP_MediaSkipBackward)},
                    {"actnPriorPage", "go-previous", style()->standardIcon(QStyle::SP_ArrowBack)},
                    {"actnNextPage", "go-next", style()->standardIcon(QStyle::SP_ArrowForward)},
                    {"actnLastPage", "go-last", style()->standardIcon(QStyle::SP_MediaSkipForward)},
                    {"actnFind", "edit-find", DrawnPreviewPicture(TPreviewPicture::Find)}};
    // The actions are found by object name, so the names in the table must match those given to
    // add above.
    for (const auto &picture : pictures)
        findChild<QAction *>(picture.Action)->setIcon(QIcon::fromTheme(QLatin1String(picture.Icon), picture.Fallback));
}

void TfrmReportPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Fitting once keeps a zoom chosen later by the user.
    if (FFitted || event->spontaneous())
        return;
    FFitted = true;
    // A page wider than the view opens fitted to its width.
    const double width = PageFitZoom(false);
    // Only ever zooms out: a page that already fits keeps its zoom. This waits for the first show
    // because the measurement needs the viewport's real size.
    if (width < Zoom())
        SetZoom(width);
}

double TfrmReportPreview::PageFitZoom(bool wholePage) const
{
    QSize area = FScroll->viewport()->size();
    // The page fitted to the width is still taller than the view: room for
    // the scroll bar.
    if (!wholePage && !FScroll->verticalScrollBar()->isVisible())
        area.rwidth() -= FScroll->verticalScrollBar()->sizeHint().width();
    const double ppm = logicalDpiX() / 25.4;
    // Zoom 1 draws a millimetre as ppm pixels. At 96 dpi a page 210 mm wide takes 793.7 pixels, so
    // a viewport of 700 less a 17-pixel scroll bar and the one pixel held back gives 682 / 793.7,
    // about 0.86. For the whole page the smaller of the two ratios wins, so that neither side
    // overflows.
    const double width = (area.width() - 1) / (FReport.pageSize.width() * ppm);
    return wholePage ? std::min(width, area.height() / (FReport.pageSize.height() * ppm)) : width;
}

void TfrmReportPreview::SetReport(TPreparedReport report)
{
    FReport = std::move(report);
    Refresh();
}

void TfrmReportPreview::Refresh()
{
    // The last hit's position refers to the old report's items. As FFoundText stays, repeating the
    // same search starts at the first page of the new report.
    FFoundPage = 0;
    FFoundItem = -1;
    {
        // A shrinking range can change the spin box's value; blocked, that does not move FPage
        // before ShowPage clamps it below. An empty report still gets the range 1 to 1.
        const QSignalBlocker block(FPageEdit);
        FPageEdit->setRange(1, std::max(1, FReport.PageCount()));
    }
    FPageCount->setText(" / " + QString::number(FReport.PageCount()));
    {
        // Clearing and refilling can change the current row, which would otherwise jump to an
        // outline entry's page.
        const QSignalBlocker block(FOutline);
        FOutline->clear();
        for (const TOutlineEntry &entry : FReport.outline)
            FOutline->addItem(entry.text);
    }
    FOutline->setVisible(!FReport.outline.empty());
    ShowPage(FPage);
}

void TfrmReportPreview::ShowPage(int index)
{
    // The inner max keeps the upper bound at 0 for an empty report, since std::clamp requires low
    // <= high. The view then gets a null page and just the page size.
    FPage = std::clamp(index, 0, std::max(0, FReport.PageCount() - 1));
    FView->SetPage(FReport.pages.empty() ? nullptr : &FReport.pages[FPage], FReport.pageSize);
    UpdateControls();
}

void TfrmReportPreview::UpdateControls()
{
    {
        // Writing the page number back must not call ShowPage again through valueChanged.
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
    FView->SetZoom(std::clamp(zoom, ZoomMin, ZoomMax));
    // Reads the zoom back from the view, so the percentage is the clamped one: 0.859 shows as 86
    // %.
    FStatus->setText(QString::number(qRound(FView->Zoom() * 100)) + " %");
}

bool TfrmReportPreview::FindText(const QString &text)
{
    if (text.isEmpty())
        return false;
    // A new text is searched from the shown page; the same text, even in other letter case, goes
    // on after the last hit, also when the user has turned to another page meanwhile. The search
    // runs forward to the last page and does not wrap round.
    if (text.compare(FFoundText, Qt::CaseInsensitive) != 0) {
        FFoundText = text;
        FFoundPage = FPage;
        FFoundItem = -1;
    }
    for (int page = FFoundPage; page < FReport.PageCount(); ++page) {
        const auto &items = FReport.pages[page].items;
        // After a hit at item 4, the next search starts at item 5 of that page and at item 0 of
        // the later ones.
        const int from = page == FFoundPage ? FFoundItem + 1 : 0;
        for (int i = from; i < static_cast<int>(items.size()); ++i) {
            if (items[i].kind != TObjectKind::Text || !items[i].text.contains(text, Qt::CaseInsensitive))
                continue;
            FFoundPage = page;
            FFoundItem = i;
            // The page is shown before marking and scrolling, because the item's rectangle is a
            // place on that page. Its millimetres times PixelsPerMm give the point to scroll to.
            ShowPage(page);
            FView->SetHighlight(items[i].rect);
            const double ppm = FView->PixelsPerMm();
            FScroll->ensureVisible(static_cast<int>(items[i].rect.center().x() * ppm),
                                   static_cast<int>(items[i].rect.center().y() * ppm));
            FStatus->clear();
            return true;
        }
    }
    FStatus->setText("Text \"" + text + "\" sa nenašiel.");
    // Forgetting the text makes the next attempt count as a new one, starting again from the page
    // then shown.
    FFoundText.clear();
    return false;
}

QString TfrmReportPreview::ExportPdf(const QString &fileName)
{
    return ExportReportPdf(FReport, fileName, ExportFault);
}

QString TfrmReportPreview::ExportXlsx(const QString &fileName)
{
    return ExportReportXlsx(FReport, fileName, ExportFault);
}

QString TfrmReportPreview::DefaultFileName(const QString &extension) const
{
    QString name = FReport.name;
    // Replaces characters that Windows does not allow in file names, so "A 1/2" becomes "A 1_2".
    // The slashes matter most, as filePath would take them for folders.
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
    // Pages count from 1 here. The printer object carries the range and the other choices from the
    // dialog to PrintReport.
    printer.setFromTo(1, report.PageCount());
    QPrintDialog dialog(&printer, parent);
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
    const QString fileName =
        AskExportFile(spreadsheet ? "Export do tabuľky" : "Export do PDF", DefaultFileName(extension), filter);
    // An empty name means that the user cancelled, so nothing is written or reported.
    if (fileName.isEmpty())
        return;
    const QString error = spreadsheet ? ExportXlsx(fileName) : ExportPdf(fileName);
    if (!error.isEmpty()) {
        ShowError("Súbor " + QDir::toNativeSeparators(fileName) + " sa nepodarilo zapísať.   \r\n\n" + error, QString(),
                  this);
        return;
    }
    // The path is displayed before opening, so the user has it even if no program opens the file.
    FStatus->setText(ExportedText(fileName));
    OpenExportedFile(QUrl::fromLocalFile(fileName));
}
