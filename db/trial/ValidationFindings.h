#pragma once
// What the engine's validation of a file found wrong (EngineValidation.h),
// told in Slovak after "Poškodený súbor databázy „…“: ".

#include "db/trial/EngineValidation.h"

#include <QString>

// "databázový stroj pri kontrole súboru našiel chyby (indexy: 2, záznamy: 1)."
QString ValidationFindingsText(const TEngineValidation &found);
