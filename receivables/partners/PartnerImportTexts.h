#pragma once
// The texts of the partner import: the database offered as a source, the
// messages that end a run, the question before the commit and the lines
// that show a partner beside its duplicate.

#include "core/base/DatabaseInfo.h"
#include "db/tables/Partners.h"

#include <QString>
#include <QStringList>

// "SVB Lipová  - 2025": the association and the year.
QString ImportSourceText(const TDatabaseInfo &database);

// The source database could not be opened.
QString ImportConnectionFailedText();
// Why a source whose MinProgVersion differs from the program's version is
// refused (a newer one needs a newer program, an older one must be opened
// first); empty when the two are equal.
QString ImportVersionText(int sourceVersion, int programVersion);
// A run that would write nothing: the source has no partners, or every one
// of them is here already.
QString NothingToImportText(bool sourceEmpty);
// "Súhlasíte s tým, aby Import:" with a line for the created and one for the
// replaced partners (each only when there are some).
QString PartnerImportQuestion(int created, int replaced);

// The eleven lines of a partner in the comparison: name; IČO, DIČ; street
// and number; town; postcode; account / bank code; proxy; phone; mobile;
// e-mail; note.
QStringList PartnerComparisonLines(const TPartnerRec &partner);
