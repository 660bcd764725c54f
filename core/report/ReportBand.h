#pragma once
// Bands: horizontal strips of a report page that hold objects. Which band
// prints where is decided by its kind (see TReport); code sets visibility,
// height and objects before a band prints through its beforePrint handler.

#include "core/report/ReportObjects.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TReportDataset;

enum class TBandKind {
    ReportTitle,  // once, at the top of the first page
    PageHeader,   // at the top of every page
    ColumnHeader, // under the page header on every page
    DataHeader,   // before the first row of a data band
    GroupHeader,  // when the group's condition changes; kept with the first row after it
    MasterData,   // once per row of its dataset
    DetailData,   // once per row of its dataset, re-opened for each row of its master
    GroupFooter,  // after the last row of a group
    DataFooter,   // after the last row of a data band
    ColumnFooter, // at the end of the data on every page
    Summary,      // once, after all data
    PageFooter,   // at the bottom of every page
    Child,        // right after its parent band, wherever that prints
};

class TReportBand {
public:
    TReportBand(TBandKind kind, QString name, double height) : height(height), FKind(kind), FName(std::move(name)) {}
    virtual ~TReportBand() = default;
    TReportBand(const TReportBand &) = delete;
    TReportBand &operator=(const TReportBand &) = delete;

    TBandKind Kind() const { return FKind; }
    const QString &Name() const { return FName; }

    double height; // mm; stretching texts may make a printed band taller
    bool visible = true;
    bool startNewPage = false;     // a forced page break before the band (or new page per group)
    bool reprintOnNewPage = false; // group and data headers: printed again at the top of each further page
    bool printOnFirstPage = true;  // page header: false leaves it out on the first page of each document
    // A band printed right after this one (TReport::AddChild); a hidden band
    // hides its children. keepChild: the band and its child (and the child's
    // kept child in turn) are laid out together first and move to the next
    // page whole when they do not fit where the band would start (the
    // child's code runs once, before the move).
    TReportBand *child = nullptr;
    bool keepChild = false;
    // An entry of the report's outline where the band prints ("[D.LastName]"
    // resolved as in texts); empty: none.
    QString outlineText;
    std::function<void(TReportBand &)> beforePrint;

    TReportText &AddText(const QString &name, const QRectF &rect, const QString &text = {});
    TReportLine &AddLine(const QString &name, const QRectF &rect);
    TReportShape &AddShape(const QString &name, const QRectF &rect);
    TReportGradient &AddGradient(const QString &name, const QRectF &rect, const QColor &start, const QColor &end);
    TReportPicture &AddPicture(const QString &name, const QRectF &rect);
    TReportChart &AddChart(const QString &name, const QRectF &rect);

    const std::vector<std::unique_ptr<TReportObject>> &Objects() const { return FObjects; }
    TReportObject *Find(const QString &name) const;
    template <class T> T *FindAs(const QString &name) const { return dynamic_cast<T *>(Find(name)); }

private:
    template <class T, class... A> T &Add(A &&...args);
    TBandKind FKind;
    QString FName;
    std::vector<std::unique_ptr<TReportObject>> FObjects;
};

// A group of rows of a data band: a header printed when the value of the
// condition changes and a footer after the group's last row.
struct TReportGroup {
    TReportBand *header = nullptr;
    TReportBand *footer = nullptr;       // may be absent
    QString conditionField;              // a field of the data band's dataset ...
    std::function<QVariant()> condition; // ... or a value computed by code
    // The height of the whole group about to start, from its header to its
    // footer (asked when it starts, its first row current): a group that
    // would break across pages starts on a new page when it fits on one.
    // Empty: only the header is kept with the first row.
    std::function<double()> wholeHeight;
    // Each group starts a new page and a document of its own (as
    // TDataBand::resetPageNumbers does for each row).
    bool resetPageNumbers = false;
};

class TDataBand : public TReportBand {
public:
    TDataBand(TBandKind kind, QString name, double height, TReportDataset &dataset)
        : TReportBand(kind, std::move(name), height), dataset(&dataset)
    {
    }
    TReportDataset *dataset;
    TReportBand *header = nullptr;
    TReportBand *footer = nullptr;
    std::deque<TReportGroup> groups; // outermost first
    std::vector<TDataBand *> details;
    bool printIfEmpty = false; // header and footer also print when there are no rows
    // Each row starts a new page and a document of its own: [PAGE#] and
    // [TOTALPAGES#] count the document's pages, and a page header that is
    // not printOnFirstPage is left out on the document's first page.
    bool resetPageNumbers = false;
    // Fields that footers read in code from their group's last row (those
    // that their texts show are found by themselves).
    QStringList heldFields;
};
