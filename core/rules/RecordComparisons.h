#pragma once
// Whether an edit dialog's record still equals the one it started from:
// true when every compared field is equal. Doubles are compared exactly.

struct TConsumptionRec;
struct TMeasurementRec;
struct TPartnerRec;
struct TServiceAdvanceRec;
struct TServicePriceRec;
struct TServiceRoomRec;

// ServiceId, RoomId and Coefficient.
bool SameServiceRoom(const TServiceRoomRec &a, const TServiceRoomRec &b);
// ServicePricelistId, ServiceId and Price.
bool SameServicePrice(const TServicePriceRec &a, const TServicePriceRec &b);
// AdvancePlanId, ServiceId, Price, EstimatedAmount and Payment.
bool SameServiceAdvance(const TServiceAdvanceRec &a, const TServiceAdvanceRec &b);
// A meter line of a mass reading: its three ids, both dates and readings,
// the reading types, the owner and the estimate flag.
bool SameMassReadingRow(const TMeasurementRec &a, const TMeasurementRec &b);
// Every text: name, ICO, DIC, street and number, city, ZIP, account and bank
// code, proxy, both phones, e-mail and note (not the id).
bool SamePartner(const TPartnerRec &a, const TPartnerRec &b);
// ServiceId, OwnerId and the four consumptions.
bool SameConsumption(const TConsumptionRec &a, const TConsumptionRec &b);
