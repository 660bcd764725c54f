#pragma once
// The preview window of a prepared report: pages, zoom (a page wider than
// the window opens fitted to its width), page navigation,
// find, the outline pane, printing, PDF and spreadsheet export (each says where its file went
// and opens it; a failed one leaves the file that was there and says why),
// and clicks on tagged objects (the report's code answers
// them, for instance by opening another preview).

#include "core/report/PreparedReport.h"
#include "platform/files/WholeFile.h"

#include <QDialog>
#include <QUrl>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QSpinBox;
class TReportPageView;

// Prints a prepared report after Qt's print dialog (printer, copies, pages);
// false when the user cancels or printing fails (the failure is shown).
bool PrintReportWithDialog(const TPreparedReport &report, QWidget *parent = nullptr);

class TfrmReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReportPreview(TPreparedReport report, QWidget *parent = nullptr);

    // The window's first size on a screen with that free area: a page wide
    // and tall, but never more than nine tenths of the area.
    static QSize InitialSize(const QSize &available);

    // Shows the report prepared again (after a change of its settings),
    // staying on the same page where it still exists.
    void SetReport(TPreparedReport report);
    const TPreparedReport &Report() const { return FReport; }

    int PageIndex() const { return FPage; }
    void ShowPage(int index); // clamped to the pages there are
    double Zoom() const;
    void SetZoom(double zoom);
    // Finds the next occurrence of text (ignoring case) after the last one
    // found, shows its page and marks it; false when there is none further.
    bool FindText(const QString &text);
    // Each writes its file whole: the text of the failure, empty when the
    // file is in place.
    QString ExportPdf(const QString &fileName);
    QString ExportXlsx(const QString &fileName);
    // The report's name with the extension, in the user's documents folder.
    QString DefaultFileName(const QString &extension) const;
    TReportPageView *PageView() const { return FView; }
    // The outline pane: the report's outline entries (hidden without any);
    // choosing one shows its page.
    QListWidget *Outline() const { return FOutline; }

    // The exports ask for the file with Qt's save dialog and open the
    // written file in its program; tests replace both.
    std::function<QString(const QString &caption, const QString &fileName, const QString &filter)> AskExportFile;
    std::function<bool(const QUrl &)> OpenExportedFile;
    // What the disk does to an exported file; tests put in one that fails.
    TWriteFault ExportFault;

signals:
    void ObjectClicked(const QString &tag);

protected:
    // The first show fits a page wider than the view to its width.
    void showEvent(QShowEvent *event) override;

private:
    void BuildActions();
    // The zoom at which the page's width (wholePage: the whole page) fills
    // the view.
    double PageFitZoom(bool wholePage) const;
    void Refresh();
    void UpdateControls();
    void ExportWithDialog(bool spreadsheet);

    TPreparedReport FReport;
    int FPage = 0;
    int FFoundPage = 0, FFoundItem = -1;
    bool FFitted = false;
    QString FFoundText;
    TReportPageView *FView;
    QScrollArea *FScroll;
    QSpinBox *FPageEdit;
    QLabel *FPageCount;
    QLineEdit *FFindEdit;
    QLabel *FStatus;
    QListWidget *FOutline;
    QAction *FFirst, *FPrior, *FNext, *FLast;
};
