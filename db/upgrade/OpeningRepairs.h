#pragma once
// The repairs that opening runs on an old database file itself, before any
// upgrade: version 3 gets the wider description and the meter scale,
// version 9 the room numbers of four characters with their triggers.

class TdmDBGlobal;
class QString;

bool FixVersion3DescriptionDomain(TdmDBGlobal &dm);
bool FixVersion3MeasurementScale(TdmDBGlobal &dm);
bool UpgradeTo9a(TdmDBGlobal &dm);

// Drops the room triggers, sets the type of Rooms.Number to the domain and
// makes the triggers again (steps 9a and 10).
void RebuildRoomNumber(TdmDBGlobal &dm, const QString &numberDomain);
