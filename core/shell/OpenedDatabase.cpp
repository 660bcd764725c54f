/*
 * Holds the program-wide values of the opened database and resets those tied to a working year.
 * CurrentDatabase and the bool flags defined here keep their values through a reset.
 */
#include "core/shell/OpenedDatabase.h"

#include "core/Globals.h"
#include "core/HouseLookups.h"

TDatabaseInfo CurrentDatabase;
TDateTime LastBookEntryDate = NullDate;
TDateTime LastInvoiceDate = NullDate;
int32_t LastBankAccountId = -1;
bool IsSipoUsed = false;
bool AccountsUpdatedTo2008 = false;
bool LiabilitiesTimeTransfer = false;
bool UseUrsoHeatingCoeff = false;
bool UseNewUrsoHeatingCoeffIn2010 = false;

void ResetOpenedDatabaseValues(int year)
{
    LastBookEntryDate = NullDate;
    LastInvoiceDate = NullDate;
    LastBankAccountId = -1;
    CurrentRoomId = -1;
    CurrentOwnerId = -1;
    IsDualView = false;
    // Both year ranges start out equal, from 1 January to 31 December of the given year.
    YearStart = SecondYearStart = EncodeDate(year, 1, 1);
    YearEnd = SecondYearEnd = EncodeDate(year, 12, 31);
}
