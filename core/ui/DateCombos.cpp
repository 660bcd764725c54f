#include "core/ui/DateCombos.h"

#include "db/tables/Reminders.h"

#include <QComboBox>

namespace {
void FillDates(QComboBox *combo, void (*read)(std::vector<TDateTime> *))
{
    if (!combo)
        return;
    combo->clear();
    std::vector<TDateTime> dates;
    read(&dates);
    for (TDateTime date : dates) {
        const QDate day = QDateFromDate(date);
        combo->addItem(day.toString(QStringLiteral("dd.MM.yyyy")), day);
    }
}
} // namespace

void FillReminderDates(QComboBox *combo)
{
    FillDates(combo, &GetReminderDates);
}

void FillPenaltyDates(QComboBox *combo)
{
    FillDates(combo, &GetPenaltyDates);
}
