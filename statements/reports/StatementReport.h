#pragma once
// The printed statement "Vyúčtovanie": two pages per owner. The first: the
// association's heading in the chosen hue with its logo, the owner, the
// statement by services with its rounded total, the receivables, the final
// overpayment or arrear and the comment with the stamp placed at the foot
// of the page. The second: the advance payments, the monthly inmates and
// parameters, the meter readings, the shares of the cost rows, the charts
// of four years' consumptions, the repair fund and a second comment. Each
// page's sections shrink to their page's scale. A click on the coloured
// band or the association's name reports the tag "color"; the outline
// lists the owners.

#include "core/report/Letterhead.h"
#include "core/report/Report.h"
#include "statements/reports/StatementPrintRows.h"

#include <QImage>
#include <memory>

// The letterhead (name, contacts, "Bratislava, 20.1.2012", the authorised
// person, logo and stamp) with the statement's own choices.
struct TStatementPrintLook : TLetterhead {
    int Hue = 141;
    bool CommentVisible = false;
    bool Comment2Visible = false;
    QString Comment2;
    bool RenFundVisible = true;
    int ScalePage1 = 100, ScalePage2 = 100; // per cent
    bool DualCurrency = false;              // the year of the changeover to the euro
    QString Currency, OtherCurrency;        // "€", "Sk"
    int Year = 0;
};

inline const QString KStatementColorTag = QStringLiteral("color");

// The bands of each page that its scale shrinks.
QStringList StatementPage1Bands();
QStringList StatementPage2Bands();

class TStatementReport {
public:
    // The statements are read where they live; they must outlive the report.
    TStatementReport(const TStatementPrintSet &set, const TStatementPrintLook &look);
    ~TStatementReport();
    TReport Report{QStringLiteral("Vyúčtovanie")};
    TPreparedReport Prepare();

private:
    const TStatementPrint &Current() const;
    QVariant Value(const QString &name) const;
    TUserDataset &Rows(const QString &name, std::function<int()> count,
                       std::function<QVariant(int row, const QString &field)> value);
    void BuildFirstPage(TDataBand &statements);
    void BuildComment(TDataBand &statements);
    void BuildSecondPage(TDataBand &statements);
    void BuildMonthTable(TDataBand &statements);
    void BuildMeters(TDataBand &statements);
    void BuildCosts(TDataBand &statements);
    void BuildCharts(TDataBand &statements);
    void BuildRepairFund(TDataBand &statements);
    void BuildPageFooter();

    const TStatementPrintSet &FSet;
    TStatementPrintLook FLook;
    std::unique_ptr<TUserDataset> FStatements;
    std::vector<std::unique_ptr<TUserDataset>> FDatasets;
};
