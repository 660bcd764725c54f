#pragma once
// The printed cash vouchers ("Pokladničný doklad") and internal vouchers
// ("Interný doklad"), A4 portrait, one voucher block per row of
// CV_ReportLines: the association's name and address, the kind of voucher
// on a light background ("PRÍJMOVÝ"/"VÝDAVKOVÝ"), the number and date, the
// counterparty, the purpose, the amount (in the changeover years also in
// the other currency with the conversion rate), the amount in words and the
// signature fields.

#include "bookkeeping/reports/CashVoucherRows.h"

#include <QColor>
#include <QDate>

struct TPreparedReport;

struct TCashVoucherHeader {
    QString FocName;
    QString FocAddress; // three lines with the company numbers
};

// "Pokladničný doklad" or "Interný doklad".
QString VoucherReportTitle(TVoucherKind kind);
// The light background of the voucher's kind: the cash voucher green on
// income and red on expense, the internal voucher blue; lightened by 5
// luminance steps.
QColor VoucherBackground(TVoucherKind kind, bool isIncome);

// currencyDate: fixed for the run (VoucherCurrencyDate); it chooses the
// currency symbols and whether the other currency and the rate are shown.
TPreparedReport PrepareCashVoucher(TVoucherKind kind, const std::vector<TCashVoucherLine> &lines,
                                   const TCashVoucherHeader &header, TDateTime currencyDate, QDate printDate = {});
