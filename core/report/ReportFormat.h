#pragma once
// Display formats of report texts: numbers in the "%w.dn" / "%w.df" form
// (with any text before and after, such as a currency symbol), dates by a
// day-month-year pattern, and the hiding of zeros.

#include <QString>
#include <QVariant>

class TDisplayFormat {
public:
    enum class TKind { None, Number, Date };

    TDisplayFormat() = default;
    // "%2.2n" (thousands separated), "%3.3f" (fixed), "%d" (whole number),
    // "%g" (shortest); text around the specifier is kept ("%2.2n €").
    static TDisplayFormat Number(const QString &pattern);
    // "dd.mm.yyyy", "d.m.yyyy", "mm / yyyy": d day, m month, y year.
    static TDisplayFormat Date(const QString &pattern);

    TKind Kind() const { return FKind; }
    bool IsNone() const { return FKind == TKind::None; }
    int Decimals() const { return FDecimals; }
    bool Thousands() const { return FThousands; }

    // The text of a value; numbers and dates by the format, anything else as
    // text. The null markers and invalid values give an empty text.
    QString Apply(const QVariant &value, bool hideZeros = false) const;
    // The same number format in a spreadsheet's notation ("#,##0.00").
    QString SpreadsheetFormat() const;

private:
    QString FormatNumber(double value) const;
    TKind FKind = TKind::None;
    QString FPrefix, FSuffix, FDatePattern;
    QChar FConversion = 'g';
    int FDecimals = -1;
    bool FThousands = false;
};

// True when the value is a number (not a text that looks like one).
bool IsReportNumber(const QVariant &value);
// A number value, or nothing for the null markers (they print as empty).
bool ReportNumber(const QVariant &value, double *number);
// Numbers as the system writes them: "," decimals, blank thousands separator.
QString FormatReportNumber(double value, int decimals, bool thousands);
