#pragma once
// One letter to an owner as it prints (reminder or penalty notice): the
// address box, the texts, the advance and the receivable section as
// formatted cells and the cells of the final band. The layout of a kind of
// letter (its columns and final cells) is TLetterLayout.

#include "core/base/OwnerPostalAddress.h"
#include "core/report/Letterhead.h"
#include "receivables/penalization/letters/LetterTexts.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <vector>

using TLetterAddress = TOwnerPostalAddress;

// A section with its heading, column headings, rows of cells (one per
// column), row heights and rules, and the "SPOLU" row; left out without rows.
struct TLetterSectionPrint {
    QString Title;
    QStringList Headings;
    std::vector<QStringList> Rows;
    std::vector<double> RowHeights; // mm
    std::vector<bool> RuleAbove;
    QStringList Sum;
    QColor SumFill; // the background of the "SPOLU" row (with the layout's SumFilled)
};

struct TLetterPrint {
    TLetterAddress Address;
    QString DateLine; // "Ku dňu: 31.03.2011"
    QString SubTitle; // "(odpustené)"
    TLetterTexts Texts;
    TLetterSectionPrint Advances;
    TLetterSectionPrint Receivables;
    QStringList FinalCells; // the texts of the layout's final cells
    QString Printed;        // "Bratislava, 5.4.2011"
};

struct TLetterColumn {
    double Left, Width; // mm
    Qt::Alignment Align;
};
struct TLetterFinalCell {
    QRectF Rect;
    bool Bold;
    bool Framed;
    Qt::Alignment Align;
};
struct TLetterLayout {
    QString Name; // the report's title
    std::vector<TLetterColumn> Columns;
    double HeadingHeight = 5; // mm
    double CellFontSize = 8;  // points
    std::vector<TLetterFinalCell> Final;
    double FinalHeight = 11;
    bool Signed = true;     // the stamp and the proxy's signature close the letter
    bool SumFilled = false; // the "SPOLU" rows are coloured by their sections
};

// The association's part of every letter.
using TLetterLook = TLetterhead;
