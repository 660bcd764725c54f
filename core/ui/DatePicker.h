#pragma once
// Date and month pickers. The display format is Qt's, literal texts in single
// quotes: "dd.MM.yyyy", "MM / yyyy", "'od' MM / yyyy", "'konca' MM / yyyy",
// "'až' MM / 2011" (a year fixed as text).
// Keys, steps and typed digits always reach a date part: with the cursor on
// a text of the format (after a click on "až", or at the end of "/ 2011")
// they go to the part nearest to it (a selection of the whole text: the
// first part), the first digit typed into a part (after a click, the focus
// or another part) starts it anew, and a separator typed after a part its
// digits completed is passed over ("15.03.2008" as "15032008").
// A picker can hold the missing date (NullDate), shown empty; a step of the
// user from it starts at the picker's start date (SetStepStart; today
// unless set), within its bounds, and a digit typed into it starts from
// that date too.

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
    // Where the user's step or typing from the missing date starts (the
    // record's own date); NullDate: today.
    void SetStepStart(TDateTime value) { FStepStart = value; }

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The missing date stands at the minimum, shown empty.
    void ShowMissing();
    // The start of a step from the missing date, within the bounds.
    QDate StepStart() const;
    // The missing date becomes the start date, its first part selected.
    void LeaveMissing();
    // With the cursor on a text of the format, the part nearest to it is
    // selected (the one before it, or the first one before the first).
    void SelectPartAtCursor();

    bool FNull = false;
    bool FSetting = false;
    TDateTime FStepStart = NullDate;
    // The part the user's last digit went into; NoSection after a click,
    // the focus or any other key: the next digit starts its part anew.
    Section FTypedPart = NoSection;
    // The last digit completed its part and the next one came up.
    bool FAdvanced = false;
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
