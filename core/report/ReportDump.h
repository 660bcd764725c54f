#pragma once
// Plain-text dumps of a prepared report and of the spreadsheet it exports
// to, for comparing with reference files in tests. Texts are quoted, with
// newlines, quotes, backslashes and unusual spaces escaped (a no-break
// space is "\u00a0"). Only what the report asks for is written (the
// requested font family, never the one a system substitutes), so a dump is
// the same on every machine.

#include "core/report/PreparedReport.h"
#include "core/report/ReportSheet.h"

#include <QString>

// A heading line, then one line per printed object in page order:
// "p<page> <kind> <left> <top> <width>x<height>" in mm rounded to 0.1 mm,
// then what the kind shows. Colours, fills, frames ("frame=LTRB/<width>"),
// "nowrap", a number and its spreadsheet format and a tag appear only when
// an object has them. A text that its object cuts off when drawn (a line
// wider than the object, or wrapped lines below its height, measured with
// the report font's metrics) ends in "CLIPPED", so that a reference file
// never accepts a cut text unnoticed.
//
//   report "Zoznam položiek" portrait 210.0x297.0 pages=2
//   p1 gradient 10.0 10.0 190.0x8.0 #c8dcff..#283ca0
//   p1 text 10.0 10.0 190.0x8.0 "Zoznam položiek" font="Liberation Sans" 12pt bold align=center
//   p1 text 110.0 34.0 40.0x8.0 "2,25 €" font="Liberation Sans" 9pt align=right number=2.25 format="#,##0.00"
//   p1 line 10.0 130.0 140.0x0.0 width=0.2
//   p1 picture 10.0 35.0 30.0x20.0 image=120x80
QString DumpPreparedReport(const TPreparedReport &report);

// The sheet's name, its column widths (characters), then every cell row by
// row: its address, "number" or "text", the value, the number format and
// "bold" when it has them.
//
//   sheet "Zoznam položiek"
//   column A width=50
//   A1 text "Zoznam položiek" bold
//   B4 number 2.25 format="#,##0.00"
QString DumpReportSheet(const TReportSheet &sheet);
