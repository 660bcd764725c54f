/*
 * Defines the program-wide values of the opened database and resets the working ones for a new
 * year. The reset leaves CurrentDatabase, FocGlobals and the flags of the file alone, so they need
 * setting separately.
 */
#include "core/state/OpenedDatabase.h"

#include "core/state/OpenedYear.h"

bool IsDualView = false;
int32_t CurrentRoomId = -1;
int32_t CurrentOwnerId = -1;
TDatabaseInfo CurrentDatabase;
TFocGlobals FocGlobals;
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
    // Both ranges restart as the full calendar year.
    YearStart = SecondYearStart = EncodeDate(year, 1, 1);
    YearEnd = SecondYearEnd = EncodeDate(year, 12, 31);
}
