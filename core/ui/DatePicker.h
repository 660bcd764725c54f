#pragma once
// Date and month pickers. The display format is Qt's, literal texts in single
// quotes: "dd.MM.yyyy", "MM / yyyy", "'od' MM / yyyy", "'konca' MM / yyyy".
// A picker can hold the missing date (NullDate), shown empty; a step of the
// user from it starts at today (within the picker's bounds).

#include "db/Nulls.h"

#include <QDateEdit>
#include <QWidget>

class QCheckBox;

// The month pickers of a period: "od 03 / 2026" and "konca 03 / 2026".
inline const QString KFromMonthFormat = QStringLiteral("'od' MM / yyyy");
inline const QString KToMonthEndFormat = QStringLiteral("'konca' MM / yyyy");

class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatePicker(const QString &format = QStringLiteral("dd.MM.yyyy"), QWidget *parent = nullptr);

    // A format without days makes a month picker (no calendar pop-up).
    void SetFormat(const QString &format);
    TDateTime Date() const;
    void SetDate(TDateTime value); // NullDate: the missing date
    bool IsNull() const { return FNull; }
    TDateTime MinDate() const { return DateFromQDate(minimumDate()); }
    TDateTime MaxDate() const { return DateFromQDate(maximumDate()); }
    void SetMinDate(TDateTime value);
    void SetMaxDate(TDateTime value);

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    // The missing date stands at the minimum, shown empty.
    void ShowMissing();

    bool FNull = false;
    bool FSetting = false;
};

// A check box and a picker for the open end of a period ("do" and the month):
// the picker is shown exactly while the box is ticked; Date() is NullDate
// while it is not. Ticked(true) lets the form put a default into an empty
// picker.
class TOpenEndPicker : public QWidget {
    Q_OBJECT
public:
    TOpenEndPicker(const QString &caption, const QString &format, QWidget *parent = nullptr);

    QCheckBox *chkbx;
    TDatePicker *dt;

    TDateTime Date() const;
    void SetDate(TDateTime value); // NullDate unticks the box

signals:
    void Ticked(bool ticked);
};
