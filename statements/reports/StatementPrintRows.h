#pragma once
// The rows of the printed statement "Vyúčtovanie" of each owner, built from
// the lists of the opened database: the first page's statement by
// services, receivables, final balance and comment; the second page's
// advance payments, monthly inmates and parameters, meter readings, shares
// of the cost rows, four years' consumptions and the repair fund.

#include "db/Bookkeeping.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Costs.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"

#include <QString>
#include <array>
#include <map>
#include <vector>

struct TStatementPrintSource {
    TStatementList Statements; // those to print, in the order of the owners' rooms
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceList Services;
    TServiceGroupList ServiceGroups;
    TServiceStatementList Lines;
    TReceivableList Receivables;                                         // of the bookkeeping mode
    std::map<int32_t, std::vector<TServicePaymentRec>> ReceivableSplits; // by receivable
    std::vector<TBookEntryRec> BookEntries;                              // of the mode, in id order
    std::vector<TServicePaymentRec> EntrySplits;                         // of the mode
    std::vector<TMeasureTypeRec> MeasureTypes;
    std::vector<TMeasureRec> Measures;
    std::vector<TMeasurementRec> Readings; // by meter and date
    TCostList Costs;
    TAllocationList Allocations;
    std::vector<TInmateRec> Inmates;
    TConsumptionList Consumptions;
};

// Reads the lists; statementId < 0: every statement. The bookkeeping mode
// chooses the tables of the book entries and the receivables.
TStatementPrintSource LoadStatementPrintSource(int32_t statementId, TBookkeeping mode,
                                               const std::vector<TMeasureTypeRec> &measureTypes);

struct TStatementPrintOptions {
    QString Comment;         // with its placeholders
    bool HasLogo = false;    // the title moves right for a part-year statement
    QString FocZip, FocCity; // the owner's town when he has none
    bool MeasurementsVisible = true;
    bool ConsumptionsVisible = true;
    int PriceDecimals = 2;
};

struct TStatementPrintLine {
    int32_t ServiceGroupId = 0;
    QString ServiceGroup, Service;
    double Advance = 0, Cost = 0, Difference = 0;
};

struct TStatementPrintParam {
    QString Name, Value; // "Vykurovaná plocha", "50,00 m2"
};

struct TStatementPrintReceivable {
    QString Description;
    TDateTime FromPeriod = NullDate;
    double Payment = 0, Paid = 0, Balance = 0; // claimed (negative), paid, what remains
};

// One advance payment; an owner without payments has one empty row.
struct TStatementPrintPayment {
    TDateTime EntryDate = NullDate;
    double Payment = NullAmount; // in the opened year's currency
    QString Period;              // "01 - 12 / 2011"
};

// A row of the monthly table: a month's value or "-".
struct TStatementPrintMonthRow {
    QString MeasureType;
    std::array<QString, 12> Values;
    QString Sum; // "600,00 m2mes"
};

struct TStatementPrintMeter {
    QString MeasureType; // empty below the first row of a type
    QString MeasuringUnit, ProductionNr;
    QString Period; // "01-12/2011"
    TDateTime LastReadingDate = NullDate, ReadingDate = NullDate;
    double LastReading = 0, Reading = 0, Consumption = 0, CoeffConsum = 0; // start, end
    double ScaleCoeff = 1, PositionCoeff = 1;
    // The numbers as printed (the type's decimals); coefficients of 1 and an
    // unadjusted consumption are empty.
    QString LastReadingText, ReadingText, ConsumptionText, ScaleText, PositionText, CoeffConsumText;
    QString SumConsumption; // on the first row of a type: the type's total and unit
};

struct TStatementPrintCost {
    int32_t ServiceGroupId = 0, ServiceId = 0, CostId = 0;
    QString ServiceGroup, Service;
    QString ConsumptionUnit;
    QString Key; // "70% => Vykurovaná plocha"
    int ConsumDecPlaces = 0;
    double FocConsumption = 0, FocCost = 0, Consumption = 0, Cost = 0;
    QString FocAllocAmount, AllocAmount;
    // The service's totals over its rows, with its unit price and coefficient.
    double SumFocConsumption = 0, SumFocCost = 0, SumConsumption = 0, SumCost = 0;
    QString Price, Coeff;
};

struct TStatementPrintChart {
    QString Service, Unit;
    std::array<double, 4> Values{}; // the opened year - 3 .. the opened year
};

struct TStatementPrintFundRow {
    QString Name;
    double InitialBalance = NullAmount, Income = 0, Expense = 0, FinalBalance = NullAmount;
};

// The repair fund, the same on every statement.
struct TStatementPrintFund {
    std::vector<TStatementPrintFundRow> Rows;
    double SumInitialBalance = NullAmount, SumIncome = 0, SumExpense = 0, SumFinalBalance = NullAmount;
};

struct TStatementPrint {
    int32_t StatementId = 0, OwnerId = 0, RoomId = 0;
    QString LastName, FullName, Proxy, StreetNr, ZipCity;
    QString EntryName, RoomType, Number, VarSymbol;
    QString Period; // "rok 2011", "obdobie 07-12 / 2011"
    QString Shift;  // blanks that move the title clear of the logo
    double Difference = 0;

    std::vector<TStatementPrintParam> RoomParams;
    std::vector<TStatementPrintLine> Lines;
    double SumAdvance = 0, SumCost = 0, SumDifference = 0;
    std::vector<TStatementPrintReceivable> Receivables;
    double SumPayment = 0, SumPaid = 0, ReceivablesBalance = 0;
    double FundBalance = 0, ServicesBalance = 0; // of the comment
    double FinalBalance = 0;
    double SecondCurrencyBalance = 0; // the final balance in the other currency
    QString OverUnder;                // "PREPLATOK", "NEDOPLATOK"
    QString Comment;

    std::vector<TStatementPrintPayment> Payments;
    double SumAdvancePayment = 0;
    bool InmatesShown = false, ParamsShown = false;
    std::array<QString, 12> InmateCounts;
    QString InmateCountSum; // "24 osmes"
    std::vector<TStatementPrintMonthRow> MonthRows;
    std::vector<TStatementPrintMeter> Meters;
    std::vector<TStatementPrintCost> Costs;
    std::vector<TStatementPrintChart> Charts;
};

struct TStatementPrintSet {
    std::vector<TStatementPrint> Statements;
    TStatementPrintFund Fund;
};

// In the opened year (YearStart .. YearEnd) and its currency.
TStatementPrintSet BuildStatementPrints(const TStatementPrintSource &source, const TStatementPrintOptions &options);

// "rok 2011" for a whole year (period empty), else "obdobie 06-12 / 2011".
QString StatementTitlePeriod(const QString &fromToPeriod, int year);
// The comment with "<VS>", "<FOND>", "<SLUZBY>" (any letter case), then
// "<F-VYUCT>", "<F-Vyuct>", "<F-vyuct>" and the same of "<S-…>" replaced.
QString StatementCommentText(const QString &comment, const QString &varSymbol, double fundBalance,
                             double servicesBalance);
