/*
 * Maps a record type to a pointer to its id member, so that one template can read the id of
 * whichever listed record type it is given. Each specialisation of TRecordKey holds just the
 * constant Id; applied to a record as r.*Id it yields that record's key. The choice is settled at
 * compile time, and there is no run-time state. A further record type needs its table header
 * included and one more line of the same shape.
 */
#pragma once
// The key field of every record type of the tables, for the lookups that
// take any list whose records begin with their id (IndexOfId, ListHasId,
// FindById).

#include "core/base/RecordLookups.h"
#include "db/tables/Accounts.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Costs.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/InterestRates.h"
#include "db/tables/Liabilities.h"
#include "db/tables/MassReadings.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Partners.h"
#include "db/tables/Persons.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "db/tables/Sipos.h"
#include "db/tables/Statements.h"

// clang-format off
template <> struct TRecordKey<TEntryRec> { static constexpr auto Id = &TEntryRec::EntryId; };
// Forming a pointer to member needs the complete record type, so the table headers are included
// and a forward declaration would not do. A specialisation must also be visible before the first
// use that would instantiate TRecordKey for its type.
template <> struct TRecordKey<TRoomRec> { static constexpr auto Id = &TRoomRec::RoomId; };
// The key is the ownership's own id; PersonId and RoomId in the same record lead on to the person
// and the room, as OwnerPeriodText uses them.
template <> struct TRecordKey<TOwnerRec> { static constexpr auto Id = &TOwnerRec::OwnerId; };
template <> struct TRecordKey<TPersonRec> { static constexpr auto Id = &TPersonRec::PersonId; };
template <> struct TRecordKey<TInmateRec> { static constexpr auto Id = &TInmateRec::InmateId; };
template <> struct TRecordKey<TOwnerBankAccountRec> { static constexpr auto Id = &TOwnerBankAccountRec::OwnerBankAccountId; };
template <> struct TRecordKey<TSipoRec> { static constexpr auto Id = &TSipoRec::SipoId; };
template <> struct TRecordKey<TMeasureTypeRec> { static constexpr auto Id = &TMeasureTypeRec::MeasureTypeId; };
template <> struct TRecordKey<TMeasureRec> { static constexpr auto Id = &TMeasureRec::MeasureId; };
template <> struct TRecordKey<TMassReadingRec> { static constexpr auto Id = &TMassReadingRec::MassReadingId; };
// This record also has MeasureId and MassReadingId, named like the keys of the two lines above.
// Either would compile here too, but lookups would then search by the meter or the mass reading
// instead of the single measurement.
template <> struct TRecordKey<TMeasurementRec> { static constexpr auto Id = &TMeasurementRec::MeasurementId; };
template <> struct TRecordKey<TAccountRec> { static constexpr auto Id = &TAccountRec::AccountId; };
template <> struct TRecordKey<TVoucherTypeRec> { static constexpr auto Id = &TVoucherTypeRec::VoucherTypeId; };
template <> struct TRecordKey<TAccountPlanRec> { static constexpr auto Id = &TAccountPlanRec::AccountPlanId; };
template <> struct TRecordKey<TBankAccountRec> { static constexpr auto Id = &TBankAccountRec::BankAccountId; };
// Entries also carry a ReceivableId, which several of them may share, as the summing in
// ComputeServiceTotals allows for. BookEntryId is the one that splits refer to in their
// DocumentId.
template <> struct TRecordKey<TBookEntryRec> { static constexpr auto Id = &TBookEntryRec::BookEntryId; };
template <> struct TRecordKey<TPartnerRec> { static constexpr auto Id = &TPartnerRec::PartnerId; };
template <> struct TRecordKey<TAccountGroupRec> { static constexpr auto Id = &TAccountGroupRec::AccountGroupId; };
template <> struct TRecordKey<TPurposeRec> { static constexpr auto Id = &TPurposeRec::PurposeId; };
// Finds a link by its own id; whether a purpose is linked to a service is asked by the pair of ids
// instead, as in HasPurposeService.
template <> struct TRecordKey<TPurposeServiceRec> { static constexpr auto Id = &TPurposeServiceRec::PurposeServiceId; };
template <> struct TRecordKey<TServiceGroupRec> { static constexpr auto Id = &TServiceGroupRec::ServiceGroupId; };
template <> struct TRecordKey<TServiceRec> { static constexpr auto Id = &TServiceRec::ServiceId; };
template <> struct TRecordKey<TAllocPeriodRec> { static constexpr auto Id = &TAllocPeriodRec::AllocPeriodId; };
template <> struct TRecordKey<TServicePartRec> { static constexpr auto Id = &TServicePartRec::ServicePartId; };
template <> struct TRecordKey<TAdvancePlanRec> { static constexpr auto Id = &TAdvancePlanRec::AdvancePlanId; };
template <> struct TRecordKey<TAdvPlanMaturityRec> { static constexpr auto Id = &TAdvPlanMaturityRec::AdvPlanMaturityId; };
template <> struct TRecordKey<TCostRec> { static constexpr auto Id = &TCostRec::CostId; };
template <> struct TRecordKey<TAllocationRec> { static constexpr auto Id = &TAllocationRec::AllocationId; };
template <> struct TRecordKey<TStatementRec> { static constexpr auto Id = &TStatementRec::StatementId; };
template <> struct TRecordKey<TLiabilityRec> { static constexpr auto Id = &TLiabilityRec::LiabilityId; };
template <> struct TRecordKey<TReceivableRec> { static constexpr auto Id = &TReceivableRec::ReceivableId; };
template <> struct TRecordKey<TInterestRateRec> { static constexpr auto Id = &TInterestRateRec::InterestRateId; };
template <> struct TRecordKey<TPenaltyStopRec> { static constexpr auto Id = &TPenaltyStopRec::PenaltyStopId; };
template <> struct TRecordKey<TReminderRec> { static constexpr auto Id = &TReminderRec::ReminderId; };
template <> struct TRecordKey<TReminderLineRec> { static constexpr auto Id = &TReminderLineRec::ReminderLineId; };
template <> struct TRecordKey<TPenaltyRec> { static constexpr auto Id = &TPenaltyRec::PenaltyId; };
// Keyed by the line's own id, as reminder lines are, and not by the id of a penalty.
template <> struct TRecordKey<TPenaltyLineRec> { static constexpr auto Id = &TPenaltyLineRec::PenaltyLineId; };
// clang-format on
