/*
 * Looks the error up among the known constraint texts and lets the result choose one of three
 * message boxes; subject enters the text only when an entry is found.
 */
#include "core/ui/DbErrorDisplay.h"

#include "core/rules/ConstraintTexts.h"
#include "core/rules/DbErrorTexts.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"

void ShowDbError(const TDbError &error, const QString &subject, QWidget *parent)
{
    const TConstraintText *entry = FindConstraintText(error);
    if (!entry)
        ShowInformation(DbErrorText(error), QString(), parent, DbErrorDetail(error));
    else if (entry->Kind == TConstraintKind::InUse)
        ShowDeleteRefused(ConstraintMessage(error, subject), parent);
    else
        ShowWriteRefused(ConstraintMessage(error, subject), parent);
}
