#pragma once
// What the user reads of a database error that names no rule of the
// interface (ConstraintTexts.h): the program's own refusal as it is; for a
// failure the engine reported, a Slovak sentence of its cause, the engine's
// own text (in English) being at most the message's detail.

#include "db/DbFileCause.h"

#include <QString>

class TDbError;

// The Slovak text of the error.
QString DbErrorText(const TDbError &error);
// The engine's own text of the error, for the message's detail; empty for
// the program's own refusals.
QString DbErrorDetail(const TDbError &error);
