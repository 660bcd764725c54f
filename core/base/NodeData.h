#pragma once
// The key carried by every row of every tree list of the program, and the
// program-wide numbering of the kinds of rows.

#include <cstdint>

// A value means the same kind of row in every list that uses it; a new kind
// takes an unused value. 4, 13, 31 and 61 are not used.
enum TNodeKind : uint8_t {
    nkNone = 0,
    nkHouse = 1,
    nkEntry = 2,
    nkRoom = 3,
    nkOwner = 5,
    nkSipo = 6,
    nkInmate = 7,
    nkMeter = 8,
    nkMeasureType = 9,
    nkMeasurement = 10,
    nkServiceGroup = 11,
    nkService = 12,
    nkServiceWithoutRooms = 14,
    nkUndividedPart = 15, // the "(Nečlenené)" part of a service
    nkUnbrokenPart = 15,  // the same row as the bookkeeping forms name it
    nkServicePart = 16,
    nkPricelist = 17,
    nkServicePrice = 18,
    nkAdvancePlan = 19,
    nkServiceAdvance = 20,
    nkTotal = 21,
    nkDualTotal = 22,
    nkStatementTotal = 23,
    nkAdvPlanMaturity = 24,
    nkAccountGroup = 25,
    nkPurpose = 26,
    nkFixedPurpose = 27,
    nkBookEntry = 28,
    nkBankAccounts = 29,
    nkBankAccount = 30,
    nkCashDesk = 32,
    nkTransit = 33,
    nkPaymentLine = 34,
    nkMassReading = 35,
    nkAccountClass = 36,
    nkChartGroup = 37,
    nkAccount = 38,
    nkProtectedAccount = 39,
    nkOpeningAccount = 40,
    nkVoucherType = 41,
    nkAccountPlan = 42,
    nkMainAccountPlan = 43,
    nkPartner = 44,
    nkLiability = 45,
    nkReceivable = 46,
    nkReceivablePayment = 47,
    nkAdvanceDebts = 48,
    nkReceivableDebts = 49,
    nkDebt = 50,
    nkPenalty = 51,
    nkDebtTotal = 52,
    nkInterestRate = 53,
    nkReminder = 54,
    nkConsumption = 55,
    nkMessage = 56,
    nkDatabase = 57,
    nkDatabaseYear = 58,
    nkBackupFile = 59,
    nkCost = 60,
    nkServiceStatement = 62,
    nkStatementRounding = 63,
    nkStatementDifference = 64,
    nkClosingFirst = 65,
    nkClosingSecond = 66,
};

struct TNodeData {
    TNodeKind Kind = nkNone;
    int32_t Id = 0;    // the record's database id; -1 for rows without a record
    int32_t Index = 0; // position of the record in the list the tab loaded

    bool operator==(const TNodeData &other) const = default;
};
