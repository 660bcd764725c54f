#pragma once
// The data a report runs over: a cursor with first / next / end-of-data and
// the value of a named field of the current row.

#include "db/Nulls.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TReportDataset {
public:
    explicit TReportDataset(QString name) : FName(std::move(name)) {}
    virtual ~TReportDataset() = default;
    const QString &Name() const { return FName; }

    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() = 0;
    // The field of the current row, or of the held row while one is held.
    QVariant Value(const QString &field);

    // Footers print after the cursor has left their group's last row: the
    // engine holds the fields they show from that row until they are printed.
    void HoldRow(std::map<QString, QVariant> values)
    {
        FHeld = std::move(values);
        FHolding = true;
    }
    void ReleaseRow() { FHolding = false; }

protected:
    virtual QVariant FieldValue(const QString &field) = 0;

private:
    QString FName;
    std::map<QString, QVariant> FHeld;
    bool FHolding = false;
};

// A dataset whose cursor is supplied by the report's own code, as over a list
// of records kept by a form.
class TUserDataset : public TReportDataset {
public:
    struct TCallbacks {
        std::function<void()> first;
        std::function<void()> next;
        std::function<bool()> eof;
        std::function<QVariant(const QString &field)> value;
    };
    TUserDataset(QString name, TCallbacks callbacks);
    // The common case: rows 0 .. count-1, values by row and field (asked
    // only for rows that exist).
    TUserDataset(QString name, std::function<int()> count,
                 std::function<QVariant(int row, const QString &field)> value);

    void First() override;
    void Next() override;
    bool Eof() override;
    int Row() const { return FRow; }

protected:
    QVariant FieldValue(const QString &field) override;

private:
    TCallbacks FCallbacks;
    int FRow = 0;
};

// A date field's value: a date, or none for a date not set.
QVariant ReportDateValue(TDateTime date);

// A user dataset over a vector of records with one getter per field; the
// vector is read where it lives, so it must outlive the dataset.
template <class TRec> class TRecordDataset : public TUserDataset {
public:
    using TGetter = std::function<QVariant(const TRec &)>;
    TRecordDataset(QString name, const std::vector<TRec> &records, std::map<QString, TGetter> fields)
        : TUserDataset(
              std::move(name), [&records] { return static_cast<int>(records.size()); },
              [this, &records](int row, const QString &field) -> QVariant {
                  const auto it = FFields.find(field);
                  return it == FFields.end() ? QVariant() : it->second(records[row]);
              }),
          FFields(std::move(fields))
    {
    }

private:
    std::map<QString, TGetter> FFields;
};
