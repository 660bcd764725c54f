/*
 * Builds the set of functions through which the opening of a database reaches its repairs.
 * Functions that already fit are assigned directly; lambdas adapt the others by dropping the
 * TdmDBGlobal argument and turning an engine's error text into an exception.
 */
#include "app/shell/OpeningRepairs.h"

#include "core/state/ClosingAccounts.h"
#include "db/DbError.h"
#include "db/fixes/MarkedPurposes.h"
#include "db/fixes/OpeningFixes.h"
#include "db/tables/ServiceClosings.h"
#include "db/upgrade/OpeningRepairs.h"

namespace {
// A fix that failed by an error of the engine fails the repair by that
// error, which the opening tells (a damaged file).
bool PassedOrThrown(bool passed, const QString &engineText)
{
    // A failure without an engine text stays a plain false for the caller to handle; only a text
    // becomes an exception.
    if (!passed && !engineText.isEmpty())
        throw TDbEngineError(engineText);
    return passed;
}
} // namespace

TOpeningRepairs DefaultOpeningRepairs()
{
    TOpeningRepairs repairs;
    repairs.FixVersion3DescriptionDomain = ::FixVersion3DescriptionDomain;
    repairs.FixVersion3MeasurementScale = ::FixVersion3MeasurementScale;
    repairs.UpgradeTo9a = ::UpgradeTo9a;
    // The check reports bad data while the caller asks whether all is split, so the flag is
    // inverted. It is written even when the check did not run, so it means something only when
    // true is returned.
    repairs.VerifyStatementReceivables = [](TdmDBGlobal &, bool *allSplit) {
        bool bad = false;
        QString engineText;
        const bool ran = VerifyStatementReceivables(&bad, &engineText);
        *allSplit = !bad;
        return PassedOrThrown(ran, engineText);
    };
    repairs.UpdateAccountGroupsTo2007 = [](TdmDBGlobal &) {
        QString engineText;
        return PassedOrThrown(UpdateAccountGroupsTo2007(&engineText), engineText);
    };
    // This step alone takes an error parameter from its caller, so its text goes back there and is
    // not thrown.
    repairs.UpdateChartOfAccountsTo2008 = [](TdmDBGlobal &, QString *error) {
        return UpdateChartOfAccountsTo2008(error);
    };
    repairs.UpdateCostDiffPurposesTo2009 = [](TdmDBGlobal &) {
        QString engineText;
        return PassedOrThrown(UpdateCostDiffPurposesTo2009(&engineText), engineText);
    };
    repairs.LacksJournalAccounts = [](TdmDBGlobal &) { return LacksJournalAccounts(); };
    repairs.AddJournalAccounts = [](TdmDBGlobal &) { AddJournalAccounts(); };
    repairs.LacksMarkedPurposes = [](TdmDBGlobal &) { return LacksMarkedPurposes(); };
    repairs.AddMarkedPurposes = [](TdmDBGlobal &) { AddMarkedPurposes(); };
    repairs.ReopenYear = [](TdmDBGlobal &, int year) { ReopenYear(year); };
    repairs.SetClosingAccounts = SetClosingAccounts;
    return repairs;
}
