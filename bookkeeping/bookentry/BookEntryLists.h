#pragma once
// The choices of a book entry as plain lists, read once when its dialog
// opens: the purposes offered for the entry's direction or for a service,
// the services of a purpose, the parts of a service, and the payer or payee
// it names. The dialog fills its combos from them.

#include "db/Bookkeeping.h"
#include "db/FixedRows.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Owners.h"
#include "db/tables/Partners.h"
#include "db/tables/Persons.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <QString>
#include <cstdint>
#include <vector>

// The part "(Nečlenené)" of a service: its payments not divided further.
inline constexpr int32_t KUnbrokenPartId = 0;
extern const char *const KUnbrokenPartText;

struct TChoice {
    int32_t Id = -1;
    QString Text;
};
using TChoices = std::vector<TChoice>;

bool ChoicesHaveId(const TChoices &choices, int32_t id);

// What the dialog of a book entry reads when it opens. The purposes, their
// service links, the liabilities and the receivables are those of the
// bookkeeping mode (TBookEntryMode::ReadLists).
struct TBookEntryLists {
    std::vector<TAccountGroupRec> AccountGroups;
    std::vector<TPurposeRec> Purposes;
    std::vector<TPurposeServiceRec> PurposeServices;
    TServiceList Services;
    TServicePartList ServiceParts;
    TAdvPlanMaturityList Maturities;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TPartnerRec> Partners;
    TLiabilityList Liabilities;
    TReceivableList Receivables;
    // Double entry: the service is offered only for a purpose linked to one.
    bool ServiceByLinks = false;

    // The lists that do not depend on the mode.
    void ReadCommon();
};

// Single entry: every purpose of the direction (its account group's
// IsIncome) but the unassigned one and the purposes of advance or statement
// payments of a service group; in purpose order. The fixed purposes 2 to 5
// are offered whatever their flags.
TChoices SingleEntryPurposes(const TBookEntryLists &lists, bool isIncome);
// The same (the unassigned one not left out) restricted to the purposes
// linked to the service, each once.
TChoices SingleEntryPurposesOfService(const TBookEntryLists &lists, bool isIncome, int32_t serviceId);

// Double entry, by the voucher type: its own purposes by name and the common
// purposes it serves (1 and 3: 2, 3, 4; 5: 2, 3, 7, 8, 9; 2 and 4: 5; 6:
// none) under their transfer names, in purpose order; an internal receipt
// stored with the rounding purpose 10 gets it appended.
TChoices DoubleEntryPurposes(const TBookEntryLists &lists, int32_t voucherTypeId, int32_t storedPurposeId);
// The voucher type's own purposes (not 2 and 3) linked to the service, each once.
TChoices DoubleEntryPurposesOfService(const TBookEntryLists &lists, int32_t voucherTypeId, int32_t serviceId);
// The text of the rounding purpose: "Vyúčtovanie - centové vyrovnanie" in a
// euro year, "Vyúčtovanie - halierové vyrovnanie" before.
QString RoundingPurposeText();

// The services linked to the purpose, each once, named from the services.
TChoices ServicesOfPurpose(const TBookEntryLists &lists, int32_t purposeId);
// The parts offered for a purpose and service: a link to the whole service
// gives "(Nečlenené)" and every part of the service in order, a link to the
// part 0 "(Nečlenené)", a link to a part that part.
TChoices ServiceParts(const TBookEntryLists &lists, int32_t purposeId, int32_t serviceId);
// The part a new entry starts with: the only one, or "(Nečlenené)" leading
// several; else none (-1).
int32_t DefaultServicePart(const TChoices &parts);
// The part combo is worth choosing from: more than one part, or one that is
// not "(Nečlenené)".
bool IsServicePartChoosable(const TChoices &parts);

// Who the entry names as payer or payee: the owner's full name alone (id
// -1) when it has an owner; the partner of the linked document alone when
// one is linked; else every partner with the entry's own selected.
struct TPartnerChoice {
    TChoices Items;
    int32_t Selected = -1; // an item's id; -1 with a single item is that item
    bool Single = false;
};
TPartnerChoice PartnerChoiceOf(const TBookEntryLists &lists, int32_t ownerId, int32_t documentPartnerId,
                               bool documentLinked, int32_t entryPartnerId);
