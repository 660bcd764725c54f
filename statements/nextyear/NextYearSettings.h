#pragma once
// The settings of the next year's file: every choice of the user is carried
// as the closed year held it; the keys that tell the state of one year are
// reset, so that the first opening of the new file runs what the opening of
// a following year runs.
//
// - IsFirstYear, IsClosedYear, IsLockedYear: stored False (a new year is
//   neither the first, nor closed, nor locked; storing IsLockedYear keeps
//   the file from being locked because the year after it exists).
// - StatReceivVerified: deleted; it tells that the first year's statement
//   receivables were checked, which is true of that year alone.
// - UseNewUrsoHeatingCoeffIn2010: deleted; it is set by the opening of a
//   2010 file alone and names that year's heating coefficients.
// - PrescriptionsToCancel1 to 3 (double entry): written anew by the run,
//   what the new year is to cancel of the closed year's unpaid
//   prescriptions (NextYearPrescriptions.h); deleted where that is not
//   known, as a file made by the transition of an earlier version lacks
//   them.
// The flags of the one-off repairs of the carried data (the account groups
// of 2007, the chart of 2008, the liabilities' transfer, the heating
// coefficients, the statement rounding and the cost-difference purposes of
// 2009) stay: they describe the carried rows, which are already repaired;
// a 2008 file has not yet set those of 2009, so the first opening of its
// 2009 file runs them.

#include <QStringList>

class TTransaction;

// The keys deleted from the next year's settings.
const QStringList &NextYearDeletedKeys();

// In tx, on the next year's file.
void WriteNextYearSettings(TTransaction &tx);
