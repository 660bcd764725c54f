#pragma once
// The letters to owners on one layout, each starting on a new page: the
// title band with the association, the date line, the logo and the title;
// the address box; the initial text; the two sections (each left out
// without rows); the final band; the final text, the stamp and the
// signature. From a letter's second page on a page header names the owner
// and counts the letter's pages ("Strana 2").

#include "core/report/Report.h"
#include "receivables/penalization/letters/LetterPrint.h"

#include <memory>

struct TPreparedReport;

// Where the stamp is centred, mm from the left margin.
inline constexpr double KLetterStampCentre = 147.2;

class TLetterReport {
public:
    // letters must outlive the report.
    TLetterReport(const std::vector<TLetterPrint> &letters, const TLetterLayout &layout, const TLetterLook &look);
    ~TLetterReport();

    TReport Report;
    TPreparedReport Prepare();

private:
    const TLetterPrint &Current() const;
    TUserDataset &Rows(const QString &name, std::function<int()> count,
                       std::function<QVariant(int row, const QString &field)> value);
    void BuildTitle(TDataBand &letters);
    void BuildAddress(TDataBand &letters);
    void BuildSection(TDataBand &letters, const QString &suffix, TLetterSectionPrint TLetterPrint::*section);
    void BuildFinal(TDataBand &letters);
    void BuildPageHeader();

    const std::vector<TLetterPrint> &FLetters;
    TLetterLayout FLayout;
    TLetterLook FLook;
    std::unique_ptr<TUserDataset> FLetterRows;
    std::vector<std::unique_ptr<TUserDataset>> FDatasets;
};
