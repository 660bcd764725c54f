/*
 * Binds the repair functions of the database layer to the callable members of one TOpeningRepairs,
 * so that the code opening a database calls them through that object. The lambdas adapt functions
 * whose parameters differ and drop the TdmDBGlobal argument that those functions don't take.
 */
#include "core/shell/OpeningRepairs.h"

#include "core/state/ClosingAccounts.h"
#include "db/fixes/OpeningFixes.h"
#include "db/tables/ServiceClosings.h"
#include "db/upgrade/OpeningRepairs.h"

TOpeningRepairs DefaultOpeningRepairs()
{
    TOpeningRepairs repairs;
    repairs.FixVersion3DescriptionDomain = ::FixVersion3DescriptionDomain;
    repairs.FixVersion3MeasurementScale = ::FixVersion3MeasurementScale;
    repairs.UpgradeTo9a = ::UpgradeTo9a;
    // The function reports bad rows while the caller asks whether all are split, so the flag is
    // inverted: bad = true gives *allSplit = false. *allSplit is written even when the function
    // returns false.
    repairs.VerifyStatementReceivables = [](TdmDBGlobal &, bool *allSplit) {
        bool bad = false;
        const bool ran = VerifyStatementReceivables(&bad);
        *allSplit = !bad;
        return ran;
    };
    repairs.UpdateAccountGroupsTo2007 = [](TdmDBGlobal &) { return UpdateAccountGroupsTo2007(); };
    repairs.UpdateChartOfAccountsTo2008 = [](TdmDBGlobal &, QString *error) {
        return UpdateChartOfAccountsTo2008(error);
    };
    repairs.UpdateCostDiffPurposesTo2009 = [](TdmDBGlobal &) { return UpdateCostDiffPurposesTo2009(); };
    repairs.ReopenYear = [](TdmDBGlobal &, int year) { ReopenYear(year); };
    repairs.SetClosingAccounts = SetClosingAccounts;
    return repairs;
}
