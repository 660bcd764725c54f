#include "core/ui/DateCombos.h"

#include "core/DosDateTime.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Reminders.h"

#include <QComboBox>

namespace {
QVariant DosValue(TDateTime date)
{
    return PackDosDateTime(date);
}

void FillDates(QComboBox *combo, void (*read)(std::vector<TDateTime> *), const QString &format,
               QVariant (*value)(TDateTime))
{
    if (!combo)
        return;
    combo->clear();
    std::vector<TDateTime> dates;
    read(&dates);
    for (TDateTime date : dates)
        combo->addItem(QDateFromDate(date).toString(format), value(date));
}
} // namespace

void FillReminderDates(QComboBox *combo)
{
    FillDates(combo, &GetReminderDates, QStringLiteral("dd.MM.yyyy"), &DosValue);
}

void FillPenaltyDates(QComboBox *combo)
{
    FillDates(combo, &GetPenaltyDates, QStringLiteral("dd.MM.yyyy"), &DosValue);
}

void FillAdvancePlanDates(QComboBox *combo)
{
    FillDates(combo, &GetAdvancePlanDates, QStringLiteral("'od' MM '/' yyyy"), &DosValue);
}
