#pragma once
// Draws prepared pages on any paint device: the preview's page view, a
// printer or a PDF file.

#include "core/report/PreparedReport.h"
#include "platform/files/WholeFile.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

// Draws one page with the painter's origin at the page's top-left corner,
// pixelsPerMm device pixels to a millimetre.
void PaintReportPage(QPainter &painter, const TPreparedPage &page, double pixelsPerMm);

// The pages firstPage..lastPage (0-based, -1: to the end) on a printer or PDF
// writer whose layout is already set; false when it cannot be painted on.
bool PaintReport(const TPreparedReport &report, QPagedPaintDevice &device, int firstPage = 0, int lastPage = -1);
// Sets an A4 page of the report's orientation on the printer and prints the
// range of pages the printer was given (all by default).
bool PrintReport(const TPreparedReport &report, QPrinter &printer);
// Writes the report as a PDF file whole (platform/files/WholeFile.h): the
// text of the failure, empty when the file is in place.
QString ExportReportPdf(const TPreparedReport &report, const QString &fileName, const TWriteFault &fault = {});
