/*
 * Creates the objects of a band and finds them by name. The typed Add methods go through the
 * template Add, which stores each object in FObjects in the order added.
 */
#include "core/report/ReportBand.h"

template <class T, class... A> T &TReportBand::Add(A &&...args)
{
    auto object = std::make_unique<T>(std::forward<A>(args)...);
    // The object lives on the heap, so the reference handed out stays valid as FObjects grows.
    T &ref = *object;
    FObjects.push_back(std::move(object));
    return ref;
}

TReportText &TReportBand::AddText(const QString &name, const QRectF &rect, const QString &text)
{
    return Add<TReportText>(name, rect, text);
}

TReportLine &TReportBand::AddLine(const QString &name, const QRectF &rect)
{
    return Add<TReportLine>(name, rect);
}

TReportShape &TReportBand::AddShape(const QString &name, const QRectF &rect)
{
    return Add<TReportShape>(name, rect);
}

TReportGradient &TReportBand::AddGradient(const QString &name, const QRectF &rect, const QColor &start,
                                          const QColor &end)
{
    return Add<TReportGradient>(name, rect, start, end);
}

TReportPicture &TReportBand::AddPicture(const QString &name, const QRectF &rect)
{
    return Add<TReportPicture>(name, rect);
}

TReportChart &TReportBand::AddChart(const QString &name, const QRectF &rect)
{
    return Add<TReportChart>(name, rect);
}

TReportObject *TReportBand::Find(const QString &name) const
{
    // Of several objects with one name the first added is found.
    for (const auto &object : FObjects)
        if (object->Name() == name)
            return object.get();
    return nullptr;
}
