/*
 * Puts the error counts of the engine's validation into a Slovak sentence, through a table that
 * pairs each counter with its name and sets the order in which they are listed.
 */
#include "db/trial/ValidationFindings.h"

#include <QStringList>
#include <array>

namespace {

// Count points to a member, not to a value, so one loop can read every counter from whichever
// result it is given.
struct TFindingName {
    int TEngineValidation::*Count;
    const char *Name; // UTF-8
};

// A counter without a row here is left out of the text.
const std::array<TFindingName, 8> KFindingNames = {{
    {&TEngineValidation::PageErrors, "druh alebo obsadenie stránok"},
    {&TEngineValidation::DataPageErrors, "dátové stránky"},
    {&TEngineValidation::PointerPageErrors, "stránky ukazovateľov"},
    {&TEngineValidation::InventoryErrors, "zoznam obsadených stránok"},
    {&TEngineValidation::TransactionPageErrors, "zoznam transakcií"},
    {&TEngineValidation::IndexErrors, "indexy"},
    {&TEngineValidation::RecordErrors, "záznamy"},
    {&TEngineValidation::BlobErrors, "dlhé hodnoty (BLOB)"},
}};

} // namespace

const QString SValidationFoundErrors = QStringLiteral("databázový stroj pri kontrole súboru našiel chyby.");

// Counters at 0 are skipped; if all are 0, the sentence still comes, with an empty list.
QString ValidationFindingsText(const TEngineValidation &found)
{
    QStringList where;
    for (const TFindingName &finding : KFindingNames)
        if (found.*finding.Count > 0)
            where << QStringLiteral("%1: %2").arg(QString::fromUtf8(finding.Name)).arg(found.*finding.Count);
    return QStringLiteral("Kontrola súboru databázovým strojom \u2013 chyby: %1.")
        .arg(where.join(QStringLiteral(", ")));
}
