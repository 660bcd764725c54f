#pragma once
// TfrxLiabilities "Kniha záväzkov": the dialog of the book of liabilities of
// either bookkeeping mode, opened by the liabilities tab's Preview and Print
// with its lists and filters: the period (the opened year by default) and
// whether payments after it count.

#include "core/report/ReportDialog.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/documents/DocumentList.h"

class QCheckBox;
class QComboBox;
class TReportPeriod;

struct TLiabilitiesReportInput {
    const std::vector<TPartnerRec> *Partners;
    const std::vector<TBookEntryRec> *PaymentEntries;
    const TLiabilityList *Liabilities;
    TDocumentFilter Filter;
    QStringList FilterTexts; // the texts of the filter combos not on their first item
    TDateTime Today;
};

class TfrxLiabilities : public TReportDialog {
    Q_OBJECT
public:
    TfrxLiabilities(TReportMode mode, const TDocumentKind &liabilityMode, const TLiabilitiesReportInput &input,
                    QWidget *parent = nullptr);

    TReportPeriod *Period;
    QCheckBox *chkbxIncludeLater;
    QCheckBox *chkbxShowPayments, *chkbxOnlyPeriodPayments; // shown disabled, without a function
    QComboBox *cboxPayments;

    // "Typ  -  Partner", with the caption of the later payments on a line of its own.
    QString FilterText() const;

protected:
    TPreparedReport PrepareReport() override;

private:
    const TDocumentKind &FMode;
    TLiabilitiesReportInput FInput;
};
