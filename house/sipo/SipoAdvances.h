#pragma once
// The SIPO advances export without widgets: which ownerships a collection
// month reports as new payers ("IP"), changed payers ("IS") and ended payers
// ("IZ"), with their amounts, and the IPZ file of them.
//
// The collection month D collects the advance of month P: D's own month when
// the due-date rule valid at D is "v mesiaci", else the month after it. New
// payers (an inclusion on D) are reported with their advance at P; payers in
// SIPO before D without a row on D with their advance at P when it differs
// from the one at the month before P (or always, with changeAll); ended
// payers (an exclusion on D) with the payment of their last plan begun by the
// month before P. excludeAll reports every payer in SIPO before D or excluded
// on D as ended, and nobody else.

#include "core/rules/sipo/IpzFile.h"
#include "core/rules/sipo/IpzPayers.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Sipos.h"

#include <optional>
#include <vector>

// What the export reads: the owners tab's lists and, read by the dialog,
// every advance plan and due-date rule. The classification writes
// ExportKind and ExportAmount of Owners.
struct TSipoAdvanceLists : TIpzHouse {
    std::vector<TSipoRec> Sipos; // by FromDate
    TAdvancePlanList Plans;      // by FromDate
    TAdvPlanMaturityList Maturities;
};

struct TSipoAdvanceChoices {
    TDateTime CollectionMonth = 0; // its first day
    bool ChangeAll = false;        // "Pridať IS aj pre nezmenených"
    bool ExcludeAll = false;       // "Len IZ pre všetkých SIPO"
};

struct TSipoGroupTotals {
    int Count = 0;
    int64_t Cents = 0;
    int64_t PreviousCents = 0; // changed payers: the amounts before the change
};

// A group the classification did not reach (it stopped before or in it) is
// empty: the dialog keeps what it showed.
struct TSipoClassification {
    std::optional<TSipoGroupTotals> NewPayers;
    std::optional<TSipoGroupTotals> ChangedPayers;
    std::optional<TSipoGroupTotals> EndedPayers;
    QString Stop; // the message that stopped it; empty when complete
};

// The collection month the export proposes on the day today: the month after
// today's (its first day), or the latest allowed month when that is earlier.
TDateTime ProposedCollectionMonth(const QDate &today, TDateTime latest);

TSipoClassification ClassifySipoOwners(TSipoAdvanceLists &lists, const TSipoAdvanceChoices &choices);

// The file of the ownerships that have a kind: "IP", then "IS", then "IZ"
// lines, each in the order of the house.
TIpzFile SipoAdvancesFile(const TSipoAdvanceLists &lists, const TSipoAdvanceChoices &choices, const QString &ecf,
                          const QString &ecs, const QDate &written);
