#include "core/ui/DatePicker.h"

#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <algorithm>

TDatePicker::TDatePicker(const QString &format, QWidget *parent) : QDateEdit(parent)
{
    SetFormat(format);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (FSetting || !FNull)
            return;
        FNull = false;
        setSpecialValueText(QString());
    });
}

void TDatePicker::SetFormat(const QString &format)
{
    // Setting a format puts the editing back to the first section: a
    // picker that sets its format on each change of its date would take
    // one step a click. The same format is therefore left alone, and a new
    // one keeps the section being edited.
    if (format != displayFormat()) {
        const Section editing = currentSection();
        setDisplayFormat(format);
        if (editing != NoSection && (displayedSections() & editing))
            setCurrentSection(editing);
    }
    // Days appear in a format as "d" outside the quoted literals.
    bool quoted = false, hasDays = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('d'))
            hasDays = true;
    }
    setCalendarPopup(hasDays);
}

TDateTime TDatePicker::Date() const
{
    return FNull ? NullDate : DateFromQDate(date());
}

void TDatePicker::SetDate(TDateTime value)
{
    const TFlagScope setting(FSetting);
    FNull = value == NullDate;
    if (FNull) {
        ShowMissing();
    } else {
        setSpecialValueText(QString());
        setDate(QDateFromDate(value));
    }
}

void TDatePicker::ShowMissing()
{
    // The text shown at the minimum (its time too: a date clamped to the
    // maximum keeps the maximum's last moment); an empty one shows the date.
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(minimumDateTime());
}

void TDatePicker::SetMinDate(TDateTime value)
{
    const TFlagScope setting(FSetting);
    setMinimumDate(QDateFromDate(value));
    if (FNull)
        ShowMissing();
}

void TDatePicker::SetMaxDate(TDateTime value)
{
    const TFlagScope setting(FSetting);
    setMaximumDate(QDateFromDate(value));
    if (FNull)
        ShowMissing();
}

void TDatePicker::stepBy(int steps)
{
    if (!FNull) {
        QDateEdit::stepBy(steps);
        return;
    }
    // From the missing date the user arrives at today, not at the minimum.
    if (!isReadOnly())
        setDate(std::clamp(QDateFromDate(TodayDate()), minimumDate(), maximumDate()));
}

QAbstractSpinBox::StepEnabled TDatePicker::stepEnabled() const
{
    return FNull && !isReadOnly() ? StepUpEnabled | StepDownEnabled : QDateEdit::stepEnabled();
}

TOpenEndPicker::TOpenEndPicker(const QString &caption, const QString &format, QWidget *parent)
    : QWidget(parent), chkbx(new QCheckBox(caption, this)), dt(new TDatePicker(format, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkbx);
    layout->addWidget(dt, 1);
    dt->SetDate(NullDate);
    dt->setVisible(false);
    connect(chkbx, &QCheckBox::toggled, this, [this](bool ticked) {
        dt->setVisible(ticked);
        emit Ticked(ticked);
    });
}

TDateTime TOpenEndPicker::Date() const
{
    return chkbx->isChecked() ? dt->Date() : NullDate;
}

void TOpenEndPicker::SetDate(TDateTime value)
{
    dt->SetDate(value);
    chkbx->setChecked(value != NullDate);
    dt->setVisible(value != NullDate);
}
