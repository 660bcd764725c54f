/*
 * Sorts each source partner into an insert, an update or no action, then writes the resulting
 * plan. Planning touches no database: it works on the two lists and the ask callback, so a
 * cancelled comparison leaves nothing to undo. Writing comes second and needs a running
 * transaction from the caller, who also commits it.
 */
#include "receivables/partners/PartnerImport.h"

#include "core/rules/MoneyLookups.h"
#include "core/rules/RecordComparisons.h"

TPartnerImportPlan PlanPartnerImport(const std::vector<TPartnerRec> &source, const std::vector<TPartnerRec> &existing,
                                     TDuplicatePolicy policy, const TAskDuplicate &ask)
{
    TPartnerImportPlan plan;
    for (const TPartnerRec &imported : source) {
        TPartnerRec found;
        FindPartnerByName(imported.Name, existing, found);
        if (found.PartnerId == -1) {
            TPartnerRec inserted = imported;
            inserted.PartnerId = -1; // the source's id means nothing here
            plan.Inserts.push_back(inserted);
            continue;
        }
        // Tested before the policy, so an identical partner is neither asked about nor counted as
        // replaced.
        if (SamePartner(found, imported))
            continue;
        bool replace = policy == TDuplicatePolicy::Replace;
        if (policy == TDuplicatePolicy::Ask) {
            const TDuplicateAnswer answer = ask(found, imported);
            // Cancel discards the inserts and updates gathered so far.
            if (answer.Choice == TDuplicateChoice::Cancel)
                return TPartnerImportPlan{{}, {}, true};
            replace = answer.Choice == TDuplicateChoice::Replace;
            // policy is a by-value parameter, so the changed policy lasts only for the rest of
            // this walk.
            if (answer.ForAll)
                policy = replace ? TDuplicatePolicy::Replace : TDuplicatePolicy::Keep;
        }
        if (replace) {
            TPartnerRec updated = imported;
            updated.PartnerId = found.PartnerId;
            plan.Updates.push_back(updated);
        }
    }
    return plan;
}

void WritePartnerImport(TTransaction &tx, TPartnerImportPlan &plan)
{
    // Non-const, since InsertPartner puts the new id into the record.
    for (TPartnerRec &partner : plan.Inserts)
        InsertPartner(&tx, partner);
    for (const TPartnerRec &partner : plan.Updates)
        UpdatePartner(&tx, partner);
}
