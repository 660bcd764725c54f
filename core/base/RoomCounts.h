#pragma once
// Rooms counted by their kind, for the messages that name how many rooms a
// run creates or deletes ("4 byty", "5 priestorov").

#include <QString>

struct TRoomKindCounts {
    int Flats = 0;
    int Garages = 0;
    int GaragePlaces = 0;
    int NonResidential = 0;

    void Add(int roomType);
    int Total() const { return Flats + Garages + GaragePlaces + NonResidential; }
    // The total with the noun of its kinds (RoomCountText): "3 byty",
    // "2 garáže", "5 priestorov"; "0 priestorov" for none.
    QString Text() const;
};
