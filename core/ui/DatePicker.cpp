#include "core/ui/DatePicker.h"

#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

TDatePicker::TDatePicker(const QString &format, QWidget *parent) : QDateEdit(parent)
{
    SetFormat(format);
    lineEdit()->installEventFilter(this);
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

QDate TDatePicker::StepStart() const
{
    const TDateTime start = FStepStart != NullDate ? FStepStart : TodayDate();
    return std::clamp(QDateFromDate(start), minimumDate(), maximumDate());
}

void TDatePicker::LeaveMissing()
{
    setDate(StepStart());
    setSelectedSection(sectionAt(0));
}

void TDatePicker::SelectPartAtCursor()
{
    QLineEdit *text = lineEdit();
    // A selection over more than the current part (the whole text) counts
    // from its start.
    const bool wide = text->hasSelectedText() && text->selectedText() != sectionText(currentSection());
    if ((currentSection() != NoSection && !wide) || sectionCount() == 0)
        return;
    const int cursor = text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
    Section nearest = sectionAt(0);
    for (int i = 1; i < sectionCount(); ++i) {
        setSelectedSection(sectionAt(i));
        if (text->selectionStart() <= cursor)
            nearest = sectionAt(i);
    }
    setSelectedSection(nearest);
}

void TDatePicker::stepBy(int steps)
{
    if (!FNull) {
        SelectPartAtCursor();
        QDateEdit::stepBy(steps);
        return;
    }
    // From the missing date the user arrives at the start date, not at the minimum.
    if (!isReadOnly())
        setDate(StepStart());
}

QAbstractSpinBox::StepEnabled TDatePicker::stepEnabled() const
{
    if (isReadOnly())
        return QDateEdit::stepEnabled();
    // On a text of the format a step goes to the nearest part (stepBy).
    if (FNull || currentSection() == NoSection)
        return StepUpEnabled | StepDownEnabled;
    return QDateEdit::stepEnabled();
}

void TDatePicker::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool digit = plain && text.size() == 1 && text.front().isDigit();
    const bool separator = plain && text.size() == 1 && text.front().isPrint() && !digit;
    const bool advanced = FAdvanced;
    FAdvanced = false;
    if (isReadOnly() || !digit) {
        FTypedPart = NoSection;
        // The separator typed after a part that its last digit completed:
        // the next part is already there ("15.03.2008" as "15032008").
        if (!isReadOnly() && separator && advanced)
            return;
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (FNull)
        LeaveMissing();
    SelectPartAtCursor();
    if (currentSection() != FTypedPart)
        setSelectedSection(currentSection()); // the first digit starts the part anew
    const Section typedInto = currentSection();
    QDateEdit::keyPressEvent(event);
    FAdvanced = currentSection() != typedInto;
    FTypedPart = FAdvanced ? NoSection : typedInto;
}

void TDatePicker::mousePressEvent(QMouseEvent *event)
{
    FTypedPart = NoSection;
    FAdvanced = false;
    QDateEdit::mousePressEvent(event);
}

void TDatePicker::wheelEvent(QWheelEvent *event)
{
    FTypedPart = NoSection;
    FAdvanced = false;
    QDateEdit::wheelEvent(event);
}

void TDatePicker::focusInEvent(QFocusEvent *event)
{
    FTypedPart = NoSection;
    FAdvanced = false;
    QDateEdit::focusInEvent(event);
}

bool TDatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        FTypedPart = NoSection; // a click puts the cursor anew
        FAdvanced = false;
    }
    return QDateEdit::eventFilter(watched, event);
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
