#pragma once
// What the engine's validation of a file found wrong (EngineValidation.h):
// the sentence told after "Poškodený súbor databázy „…“: ", and in the
// engine's terms for the details of the message.

#include "db/trial/EngineValidation.h"

#include <QString>

// "databázový stroj pri kontrole súboru našiel chyby."
extern const QString SValidationFoundErrors;

// "Kontrola súboru databázovým strojom – chyby: indexy: 2, záznamy: 1."
QString ValidationFindingsText(const TEngineValidation &found);
