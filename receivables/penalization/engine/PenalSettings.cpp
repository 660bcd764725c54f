/*
 * Copies the penalization settings out of the stored settings, field by field, into a
 * TPenalSettings, the plain value from which TPenalization takes its methods, rates and
 * periodicities.
 */
#include "receivables/penalization/engine/PenalSettings.h"

#include "core/state/DbSettings.h"

TPenalSettings PenalSettingsOf(const TDbSettings &s)
{
    // Nothing is converted or checked here: a rate stored as 50 stays 50 and means 0.05, so the
    // scaling is left to the code that uses it.
    TPenalSettings out;
    out.AdvPenaltyMethod = s.Penal_AdvPenaltyMethod;
    out.AdvRate = s.Penal_AdvRate;
    out.AdvPeriodicity = s.Penal_AdvPeriodicity;
    out.AdvMinPenalty = s.Penal_AdvMinPenalty;
    out.AdvMinRate = s.Penal_AdvMinRate;
    out.AdvMinPeriodicity = s.Penal_AdvMinPeriodicity;
    out.AdvMaturityShift = s.Penal_AdvMaturityShift;
    out.AdvToleratedDays = s.Penal_AdvToleratedDays;
    out.AdvPenalizeUntil = s.Penal_AdvPenalizeUntil;
    out.AdvDontPenalizeNextYear = s.Penal_AdvDontPenalizeNextYear;
    out.RecPenaltyMethod = s.Penal_RecPenaltyMethod;
    out.RecRate = s.Penal_RecRate;
    out.RecPeriodicity = s.Penal_RecPeriodicity;
    out.RecMinPenalty = s.Penal_RecMinPenalty;
    out.RecMinRate = s.Penal_RecMinRate;
    out.RecMinPeriodicity = s.Penal_RecMinPeriodicity;
    out.MinPenalty = s.Penal_MinPenalty;
    return out;
}
