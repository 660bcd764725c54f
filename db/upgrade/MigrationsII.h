#pragma once
// Data migrations of the upgrade steps 14, 16, 19 and 21: existing rows moved
// into the layout the step has just created. Each runs in one unit of work on
// the main connection and raises TDbError when the database refuses.

#include "db/Bookkeeping.h"

#include <QDate>
#include <QString>

class TdmDBGlobal;

// Step 14: the advance criterion, unit (and, for advances, decimal places) of
// every price and service advance, taken from its service: criterion 4 takes
// them from the service itself, any other from the criterion's meter type.
void MigrateAdvanceUnits(TdmDBGlobal &dm);

// The unit of heat corrected between "GJ" and "kWh" by the size of the price
// per unit (compared in Slovak crowns: a euro price from 2009 on is converted).
QString FixHeatingUnit(const QString &unit, double price, const QDate &validFrom, int databaseYear);

// Step 16: tags "B-1", "B-2" ... in the order of the account numbers for the
// bank accounts, "CASH", "TRAN" and "INT" for the cash desk, money in transit
// and internal vouchers; the mode chooses BankAccounts or DBankAccounts.
void AssignBankAccountTags(TdmDBGlobal &dm, TBookkeeping mode);

// Step 19: meter coefficients were percentages and become factors; room
// parameters lose theirs.
void MigrateMeasureCoefficients(TdmDBGlobal &dm);

// Step 21: an owner with a SIPO number gets one Sipos row from the start of
// the ownership. An ownership without a start date was a SIPO payer before
// the database's year, so its row is dated in the last collection month
// before the year (SipoStartOfUndatedOwnership): every collection month of
// the year finds it included, none as a newly included payer.
void MigrateOwnerSipos(TdmDBGlobal &dm);

// 1 December of the year before the database's year; TDbError with a Slovak
// text when the year is unknown (0).
QDate SipoStartOfUndatedOwnership(int databaseYear);
