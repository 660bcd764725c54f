#pragma once
// Lays a report out into pages: runs the datasets, prints the bands in their
// order, breaks pages, repeats headers, keeps group headers with their first
// row, computes sums and resolves the texts. No widgets involved.

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"

#include <unordered_map>
#include <unordered_set>

class TReportEngine {
public:
    explicit TReportEngine(TReport &report) : FReport(report) {}
    TPreparedReport Run();

private:
    struct TTextPart {
        bool expression = false;
        QString text;
    };
    struct TParsedText {
        QString source;
        std::vector<TTextPart> parts;
    };

    void RunData(TDataBand &band);
    QStringList FooterFields(const TDataBand &band) const;
    void StartGroups(TDataBand &band, size_t from);
    void EndGroups(TDataBand &band, size_t from);
    void PrintRow(TDataBand &band);
    void ForcedBreak(const TReportBand &band);
    // Prints a band where the page has room for it; false when it is hidden.
    bool PrintBand(TReportBand &band, bool mayBreak = true, bool prepared = false);
    void RunBeforePrint(TReportBand &band, double above = 0);
    void KeepWithChildren(TReportBand &band);
    void StartDocument();
    bool FirstPageOfDocument() const { return FDocumentStarts.back() == FOut.PageCount() - 1; }
    int DocumentPageCount(int page) const;
    void Layout(TReportBand &band, std::vector<TPreparedItem> *items, double *height);
    void ResolveText(const TReportText &text, TPreparedItem &item);
    static std::vector<TTextPart> Parse(const QString &text);
    const std::vector<TTextPart> &Parts(const TReportText &text);
    QString Resolve(const std::vector<TTextPart> &parts, const TDisplayFormat &format);
    QVariant ExpressionValue(const QString &expression, bool *known, bool *totalPages);
    double NominalHeight(const TReportBand *band) const;
    bool AtTopOfData() const { return FY <= FDataTop + 1e-6; }
    void NewPage();
    void StartPage();
    void FinishPage();
    void ResetSums(const TReportGroup *group);
    void RemoveReprint(const TReportBand *band);

    TReport &FReport;
    TPreparedReport FOut;
    double FY = 0, FDataTop = 0, FDataBottom = 0;
    bool FDataOnPage = false;
    bool FInPageBands = false;
    std::vector<TReportBand *> FReprint;
    std::unordered_map<const TReportText *, QString> FLastTexts;
    std::unordered_map<const TReportText *, TParsedText> FParsed;
    std::vector<std::pair<int, int>> FTotalPageItems;  // page, item
    std::vector<int> FDocumentStarts;                  // the first page (0-based) of each document
    bool FDocumentPending = false;                     // the next page starts a document
    std::unordered_set<const TReportBand *> FPrepared; // children whose code ran while kept with their band
};
