/*
 * Sets up texts and pictures for a band. The setters return the object itself, so a report's
 * definition can chain them. For pictures the order matters: load the image, then size it, then
 * centre it, because the size comes from the image's proportions and centring uses the size the
 * rectangle has at that moment.
 */
#include "core/report/ReportObjects.h"

#include "core/report/ReportFonts.h"

TReportText::TReportText(QString name, const QRectF &rect, QString text)
    : TReportObject(TObjectKind::Text, std::move(name), rect), text(std::move(text)), font(ReportFontFamily)
{
    font.setPointSizeF(9);
}

// Shares one member with DateFormat, so the later call of the two wins.
TReportText &TReportText::Format(const QString &numberPattern)
{
    format = TDisplayFormat::Number(numberPattern);
    return *this;
}

TReportText &TReportText::DateFormat(const QString &datePattern)
{
    format = TDisplayFormat::Date(datePattern);
    return *this;
}

TReportText &TReportText::Align(Qt::Alignment a)
{
    alignment = a;
    return *this;
}

TReportText &TReportText::Bold(bool on)
{
    font.setBold(on);
    return *this;
}

TReportText &TReportText::FontSize(double points)
{
    font.setPointSizeF(points);
    return *this;
}

TReportText &TReportText::Framed(double width)
{
    frame.left = frame.top = frame.right = frame.bottom = true;
    frame.width = width;
    return *this;
}

TReportText &TReportText::Stretch(bool on)
{
    stretch = on;
    return *this;
}

TReportText &TReportText::ShrinkToFit(bool on)
{
    shrinkToFit = on;
    return *this;
}

TReportText &TReportText::BreakWords(bool on)
{
    breakWords = on;
    return *this;
}

TReportText &TReportText::Fill(const QColor &c)
{
    fill = c;
    return *this;
}

TReportPicture &TReportPicture::SizeCm(double widthCm)
{
    constexpr double KMmPerCm = 10;
    visible = !image.isNull() && widthCm > 0;
    const double width = visible ? widthCm * KMmPerCm : 0;
    // An image of 200 x 100 pixels at 3 cm gives 30 x 15 mm. A hidden picture gets a zero size,
    // which also avoids dividing by the zero width of a null image.
    rect.setSize(QSizeF(width, visible ? width * image.height() / image.width() : 0));
    return *this;
}

TReportPicture &TReportPicture::CentreHorizontallyAt(double xMm)
{
    rect.moveLeft(xMm - rect.width() / 2);
    return *this;
}

TReportPicture &TReportPicture::CentreVerticallyAt(double yMm)
{
    rect.moveTop(yMm - rect.height() / 2);
    return *this;
}

bool TReportPicture::LoadData(const QByteArray &bytes)
{
    // Decoded into a local first, so bytes that fail leave the previous image in place.
    QImage loaded;
    if (!loaded.loadFromData(bytes))
        return false;
    image = loaded;
    return true;
}
