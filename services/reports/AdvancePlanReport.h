#pragma once
// The printed advance plan "Predpis mesačných záloh": one page per plan
// with the association's header in the chosen hue, the owner, the room and
// its parameters, the lines by service group, the total (in both currencies
// during the changeover), the account, variable symbol and due date, the
// comment flowing beside and below the stamp, and the print date with the
// authorised person. The lines and the lower part shrink to the chosen
// scale. A click on the title reports the tag "title", on the coloured band
// or the association's name "color"; the outline lists the owners.

#include "core/report/Letterhead.h"
#include "core/report/Report.h"
#include "services/reports/AdvancePlanReportRows.h"

#include <QImage>

// The letterhead (its authorised person between two spaces on each side)
// with the plan's own choices.
struct TPlanPrintLook : TLetterhead {
    QString Title;
    int Hue = 141;
    bool AccountNrVisible = false;
    QString AccountNr;
    bool MaturityVisible = false;
    bool CommentVisible = false;
    QString Comment;
    int ScalePage = 100;             // per cent
    TDateTime ReportDate = NullDate; // the plan's month: currency, decimals
};

inline const QString KPlanTitleTag = QStringLiteral("title");
inline const QString KPlanColorTag = QStringLiteral("color");

class TAdvancePlanReport {
public:
    // The plans are read where they live; they must outlive the report.
    TAdvancePlanReport(const std::vector<TPlanPrint> &plans, const TPlanPrintLook &look);
    TReport Report{QStringLiteral("Predpis mesačných záloh")};
    TPreparedReport Prepare();

private:
    struct TRow {
        size_t Plan, Line;
    };
    const TPlanPrint &Current() const { return FPlans[FCurrent]; }
    QVariant PlanValue(const QString &name) const;
    QVariant LineValue(const TRow &row, const QString &field) const;
    void BuildPageBands();
    void BuildLines();

    const std::vector<TPlanPrint> &FPlans;
    TPlanPrintLook FLook;
    std::vector<TRow> FRows;
    size_t FCurrent = 0;
    std::unique_ptr<TUserDataset> FLines;
};
