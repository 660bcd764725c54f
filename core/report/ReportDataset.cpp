/*
 * Steps a report's cursor through rows supplied as callbacks and reads their fields by name. While
 * a row is held, Value answers from the held fields first and otherwise from the current row.
 */
#include "core/report/ReportDataset.h"

QVariant ReportDateValue(TDateTime date)
{
    return date == NullDate ? QVariant() : QVariant(QDateFromDate(date));
}

QVariant TReportDataset::Value(const QString &field)
{
    if (FHolding) {
        const auto it = FHeld.find(field);
        if (it != FHeld.end())
            return it->second;
    }
    return FieldValue(field);
}

TUserDataset::TUserDataset(QString name, TCallbacks callbacks)
    : TReportDataset(std::move(name)), FCallbacks(std::move(callbacks))
{
}

TUserDataset::TUserDataset(QString name, std::function<int()> count,
                           std::function<QVariant(int row, const QString &field)> value)
    : TReportDataset(std::move(name))
{
    FCallbacks.first = [this] { FRow = 0; };
    FCallbacks.next = [this] { ++FRow; };
    // count is called again on each test, so a list that grows or shrinks during the run is
    // followed.
    FCallbacks.eof = [this, count] { return FRow >= count(); };
    FCallbacks.value = [this, count, value](const QString &field) {
        return FRow >= 0 && FRow < count() ? value(FRow, field) : QVariant();
    };
}

void TUserDataset::First()
{
    if (FCallbacks.first)
        FCallbacks.first();
}

void TUserDataset::Next()
{
    if (FCallbacks.next)
        FCallbacks.next();
}

bool TUserDataset::Eof()
{
    // Without an eof callback the dataset counts as ended at once, so a loop over it cannot run
    // forever.
    return !FCallbacks.eof || FCallbacks.eof();
}

QVariant TUserDataset::FieldValue(const QString &field)
{
    return FCallbacks.value ? FCallbacks.value(field) : QVariant();
}
