/*
 * Tells generic lookups which member of a record is its id, by specialising TRecordKey with a
 * pointer to that member. A lookup can then read the id as record.*Id, settled at compile time,
 * and auto takes up the type of the field. A specialisation must be visible before a lookup is
 * first instantiated for its record type, so include this header ahead of such uses.
 */
#pragma once
// The key field of every record type of the tables, for the lookups that
// take any list whose records begin with their id (IndexOfId, ListHasId,
// FindById).

#include "core/RecordLookups.h"
#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/MassReadings.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Sipos.h"

// clang-format off
template <> struct TRecordKey<TEntryRec> { static constexpr auto Id = &TEntryRec::EntryId; };
template <> struct TRecordKey<TRoomRec> { static constexpr auto Id = &TRoomRec::RoomId; };
template <> struct TRecordKey<TOwnerRec> { static constexpr auto Id = &TOwnerRec::OwnerId; };
template <> struct TRecordKey<TPersonRec> { static constexpr auto Id = &TPersonRec::PersonId; };
template <> struct TRecordKey<TInmateRec> { static constexpr auto Id = &TInmateRec::InmateId; };
// The key is the id of the account record itself, not that of an owner.
template <> struct TRecordKey<TOwnerBankAccountRec> { static constexpr auto Id = &TOwnerBankAccountRec::OwnerBankAccountId; };
template <> struct TRecordKey<TSipoRec> { static constexpr auto Id = &TSipoRec::SipoId; };
template <> struct TRecordKey<TMeasureTypeRec> { static constexpr auto Id = &TMeasureTypeRec::MeasureTypeId; };
// Three record types here have nearly the same name. A member of another record fails to compile
// once it is applied, but a wrong member of the right record may not.
template <> struct TRecordKey<TMeasureRec> { static constexpr auto Id = &TMeasureRec::MeasureId; };
template <> struct TRecordKey<TMassReadingRec> { static constexpr auto Id = &TMassReadingRec::MassReadingId; };
template <> struct TRecordKey<TMeasurementRec> { static constexpr auto Id = &TMeasurementRec::MeasurementId; };
// clang-format on
