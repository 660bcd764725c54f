#pragma once
// Taking over the partners of another database: each source partner is new
// (inserted with an id of the open database), the same as the partner of
// its name (nothing), or differing from it, when the policy keeps the
// existing partner, replaces it (the imported data under the existing id,
// so that every document naming the partner keeps naming it) or asks.

#include "db/tables/Partners.h"

#include <functional>
#include <vector>

class TTransaction;

// What happens to a partner whose name exists already and whose data
// differ; the values are the codes of the import dialog's choice.
enum class TDuplicatePolicy { Keep = 1, Replace = 2, Ask = 4 };

// The answer to one such partner: keep it, replace it, or abandon the whole
// import; ForAll answers every later one the same way (not for Cancel).
enum class TDuplicateChoice { Keep, Replace, Cancel };
struct TDuplicateAnswer {
    TDuplicateChoice Choice = TDuplicateChoice::Cancel;
    bool ForAll = false;
};
// Asked with the partner of the open database and the imported one.
using TAskDuplicate = std::function<TDuplicateAnswer(const TPartnerRec &existing, const TPartnerRec &imported)>;

struct TPartnerImportPlan {
    std::vector<TPartnerRec> Inserts; // PartnerId -1; the writer gives them their ids
    std::vector<TPartnerRec> Updates; // the imported data with the existing PartnerId
    bool Cancelled = false;           // the user abandoned the import: nothing is to be written

    int Created() const { return static_cast<int>(Inserts.size()); }
    int Replaced() const { return static_cast<int>(Updates.size()); }
};

// Walks the source partners in their order and finds each one's partner by
// its exact name (letter case counts) in existing, the register's list as
// it was loaded. ask is called only under TDuplicatePolicy::Ask.
TPartnerImportPlan PlanPartnerImport(const std::vector<TPartnerRec> &source, const std::vector<TPartnerRec> &existing,
                                     TDuplicatePolicy policy, const TAskDuplicate &ask);

// Writes the plan in the caller's unit of work; the inserted partners get
// their new ids.
void WritePartnerImport(TTransaction &tx, TPartnerImportPlan &plan);
