#pragma once
// Program-wide values of the opened database beyond its settings: which
// file it is, the flags read at opening and the working values that the
// agendas carry from one dialog to the next. Opening a database resets them.

#include "core/base/DatabaseInfo.h"
#include "db/Nulls.h"
#include "db/tables/FocImages.h"

#include <cstdint>

// Amounts shown in the other currency (the changeover years 2008 and 2009);
// off after opening a database, toggled by the panels' currency image.
extern bool IsDualView;

// The room and ownership selected last in the tabs of the house tree; each
// such tab selects them when it is shown. -1 none.
extern int32_t CurrentRoomId;
extern int32_t CurrentOwnerId;

// The association's address and pictures.
extern TFocGlobals FocGlobals;

// The database chosen; empty until one is found or chosen.
extern TDatabaseInfo CurrentDatabase;

// The dates of the last saved book entry (written by the book-entry dialog
// of either mode and by the bulk advance payments wizard) and of the last
// saved liability or receivable; a new book entry, the bulk advance
// payments and a new document start from them when set. Opening a database
// sets both to NullDate.
extern TDateTime LastBookEntryDate;
extern TDateTime LastInvoiceDate;
// The bank account last selected on the book-entry tab; -1 none.
extern int32_t LastBankAccountId;

extern bool IsSipoUsed;
// One-off flags of the opened file the agendas depend on.
extern bool AccountsUpdatedTo2008;
extern bool LiabilitiesTimeTransfer;
extern bool UseUrsoHeatingCoeff;
extern bool UseNewUrsoHeatingCoeffIn2010;

// Resets the working values for a database of `year`: no last dates or bank
// account, no current room or owner, no dual view, the year's range.
void ResetOpenedDatabaseValues(int year);
