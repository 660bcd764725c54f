#pragma once
// A report built in code: the page, the bands with their objects, the
// datasets, variables and sums. Prepare() lays it out into pages.
//
//   TReport report("Zoznam priestorov");
//   TRecordDataset<TRoomLine> lines("R_ReportLines", FLines, {{"Entry", ...}, {"Room", ...}});
//   auto &header = report.AddBand(TBandKind::PageHeader, "PageHeader1", 18);
//   header.AddText("MemoPage", {150, 12, 40, 5}, "Strana [PAGE#] / [TOTALPAGES#]");
//   auto &md = report.AddMasterData("mdReportLines", 5, lines);
//   md.AddText("MemoRoomParam1", {90, 0, 20, 5}, "[R_ReportLines.RoomParam1]").Format("%2.2f");
//   auto &entry = report.AddGroup(md, "grphdrEntry", 8, "Entry", "grpftrEntry", 6);
//   report.AddSum("SumRoomParam1", md, "RoomParam1", &entry);
//   TfrmReportPreview(report.Prepare(), this).exec();

#include "core/report/ReportBand.h"
#include "core/report/ReportDataset.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct TPreparedReport;

struct TPageSetup {
    bool landscape = false;                                                      // A4 portrait or landscape
    double leftMargin = 10, topMargin = 10, rightMargin = 10, bottomMargin = 10; // mm
    double Width() const { return landscape ? 297.0 : 210.0; }
    double Height() const { return landscape ? 210.0 : 297.0; }
    double PrintableWidth() const { return Width() - leftMargin - rightMargin; }
};

class TReport {
public:
    // The name is the report's title: the default name of exported files.
    explicit TReport(QString name);
    ~TReport();
    TReport(const TReport &) = delete;
    TReport &operator=(const TReport &) = delete;

    QString name;
    TPageSetup page;
    QDate printDate;      // what [DATE] prints; today when not set
    int currentPage = 0;  // while the report is laid out: the number of the page being filled
    int documentPage = 0; // ... and its number within its document (TDataBand::resetPageNumbers)
    // While the report is laid out, asked by a band's code before it prints:
    // the millimetres left for data on the page below where the band starts.
    double freeSpace = 0;

    // Report title, page header and footer, column header and footer, summary.
    TReportBand &AddBand(TBandKind kind, const QString &name, double height);
    TDataBand &AddMasterData(const QString &name, double height, TReportDataset &dataset);
    TDataBand &AddDetailData(TDataBand &master, const QString &name, double height, TReportDataset &dataset);
    TReportBand &AddDataHeader(TDataBand &data, const QString &name, double height);
    TReportBand &AddDataFooter(TDataBand &data, const QString &name, double height);
    // A band printed right after parent (see TReportBand::child); a parent
    // has one child, which may have a child of its own.
    TReportBand &AddChild(TReportBand &parent, const QString &name, double height);
    TReportGroup &AddGroup(TDataBand &data, const QString &headerName, double headerHeight,
                           const QString &conditionField, const QString &footerName = {}, double footerHeight = 0);
    // A dataset that no band runs over but whose fields texts show
    // ("[R_Foc.Name]"); it is opened (First) when the report is prepared.
    void AddDataset(TReportDataset &dataset);
    const std::vector<TReportDataset *> &FreeDatasets() const { return FFreeDatasets; }

    // A sum of a field (or a computed value) over the printed rows of a data
    // band, shown as the variable name; it starts again with each group of resetGroup.
    void AddSum(const QString &variable, TDataBand &band, const QString &field,
                const TReportGroup *resetGroup = nullptr);
    void AddSum(const QString &variable, TDataBand &band, std::function<double()> value,
                const TReportGroup *resetGroup = nullptr);

    void SetVariable(const QString &name, const QVariant &value) { FVariables[name] = value; }
    QVariant Variable(const QString &name) const;
    // Variables answered by the report's own code; asked after the set ones.
    std::function<QVariant(const QString &name)> getValue;

    TReportBand *Band(const QString &name) const;
    TReportBand *PageBand(TBandKind kind) const; // the one band of a page-level kind, if any
    TReportObject *FindObject(const QString &name) const;
    template <class T> T *FindAs(const QString &name) const { return dynamic_cast<T *>(FindObject(name)); }
    TReportDataset *Dataset(const QString &name) const;
    const std::vector<TDataBand *> &Masters() const { return FMasters; }

    struct TSum {
        QString variable;
        TDataBand *band;
        std::function<double()> value;
        const TReportGroup *resetGroup;
    };
    const std::vector<TSum> &Sums() const { return FSums; }

    // Lays the report out into pages (runs every dataset from its start).
    TPreparedReport Prepare();
    // Told of every report that Prepare lays out, with its pages, before
    // Prepare answers them: nothing by default; the tests check there that
    // every print holds its texts whole.
    using TPreparedCheck = std::function<void(TReport &report, const TPreparedReport &out)>;
    static TPreparedCheck &PreparedCheck();

private:
    TReportBand &Own(std::unique_ptr<TReportBand> band);
    std::vector<std::unique_ptr<TReportBand>> FBands;
    std::vector<TDataBand *> FMasters;
    std::map<QString, TReportDataset *> FDatasets;
    std::vector<TReportDataset *> FFreeDatasets;
    std::map<QString, QVariant> FVariables;
    std::vector<TSum> FSums;
};
