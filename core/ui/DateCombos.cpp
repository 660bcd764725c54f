/*
 * Fills date combos through one shared helper that takes the reading function and the text format,
 * so the item data is packed alike in all of them.
 */
#include "core/ui/DateCombos.h"

#include "core/base/DosDateTime.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Reminders.h"

#include <QComboBox>

namespace {
void FillDates(QComboBox *combo, void (*read)(std::vector<TDateTime> *), const QString &format)
{
    if (!combo)
        return;
    combo->clear();
    std::vector<TDateTime> dates;
    read(&dates);
    for (TDateTime date : dates)
        combo->addItem(QDateFromDate(date).toString(format), PackDosDateTime(date));
}
} // namespace

void FillReminderDates(QComboBox *combo)
{
    FillDates(combo, &GetReminderDates, QStringLiteral("dd.MM.yyyy"));
}

void FillPenaltyDates(QComboBox *combo)
{
    FillDates(combo, &GetPenaltyDates, QStringLiteral("dd.MM.yyyy"));
}

void FillAdvancePlanDates(QComboBox *combo)
{
    // Quoted parts are literal text, so March 2008 shows as "od 03 / 2008".
    FillDates(combo, &GetAdvancePlanDates, QStringLiteral("'od' MM '/' yyyy"));
}
