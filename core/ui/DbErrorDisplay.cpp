#include "core/ui/DbErrorDisplay.h"

#include "core/rules/ConstraintTexts.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"

void ShowDbError(const TDbError &error, const QString &subject)
{
    const TConstraintText *entry = FindConstraintText(error);
    if (!entry)
        ShowInformation(error.Text());
    else if (entry->Kind == TConstraintKind::InUse)
        ShowDeleteRefused(ConstraintMessage(error, subject));
    else
        ShowWriteRefused(ConstraintMessage(error, subject));
}
