#pragma once
// The rules of the association's data: its row of Foc, its authorised
// person (Proxy) and whether it collects advances through SIPO.

#include "core/base/FieldRef.h"
#include "db/tables/Foc.h"
#include "house/Postcode.h"

#include <vector>

class TTransaction;

// Refuses an empty association name or authorised person's last name, and a
// postcode of more than five characters.
TCheckResult CheckFocData(const TFocRec &foc, const TProxyRec &proxy);

// Writes both records and the SIPO setting in the caller's unit of work.
void WriteFocData(TTransaction &tx, const TFocRec &foc, const TProxyRec &proxy, bool sipo);
