#pragma once
// The rules of a partner as the partner register edits it: a new partner
// with the association's town and postcode, the checks of a save in their
// order, the writer, the unique rule of the name and the references that
// refuse a deletion.

#include "core/base/FieldRef.h"
#include "db/tables/Partners.h"

#include <QString>
#include <vector>

class TDbError;
class TTransaction;

// A partner not yet stored (PartnerId -1) living in the association's town:
// city and zip cut to the widths of their columns; everything else empty.
TPartnerRec NewPartner(const QString &city, const QString &zip);

// In this order: a blank name; a bank code that is given but is not four
// digits other than "0000"; an e-mail that is given but not valid. The
// texts are looked at trimmed.
TCheckResult CheckPartner(const TPartnerRec &partner);

// Inserts (PartnerId -1: the new id is written back) or updates the partner.
void WritePartner(TTransaction &tx, TPartnerRec &partner);

// The unique rule of the name.
const std::vector<TConstraintField> &PartnerConstraintFields();

// The refused deletion of a partner that a book entry, a liability or a
// receivable names: "Tento partner sa používa" with "Peňažný denník",
// "Záväzky" or "Pohľadávky" (the book entries give the same place in both
// bookkeeping modes). Empty for any other error.
QString PartnerInUseMessage(const TDbError &error);
