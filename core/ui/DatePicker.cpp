#include "core/ui/DatePicker.h"

#include <QCheckBox>
#include <QHBoxLayout>

TDatePicker::TDatePicker(const QString &format, QWidget *parent) : QDateEdit(parent)
{
    SetFormat(format);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!setting_)
            null_ = false;
    });
}

void TDatePicker::SetFormat(const QString &format)
{
    setDisplayFormat(format);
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
    return null_ ? NullDate : DateFromQDate(date());
}

void TDatePicker::SetDate(TDateTime value)
{
    setting_ = true;
    null_ = value == NullDate;
    setDate(null_ ? minimumDate() : QDateFromDate(value));
    setting_ = false;
}

void TDatePicker::SetMinDate(TDateTime value)
{
    setting_ = true;
    setMinimumDate(QDateFromDate(value));
    setting_ = false;
}

void TDatePicker::SetMaxDate(TDateTime value)
{
    setting_ = true;
    setMaximumDate(QDateFromDate(value));
    setting_ = false;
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
