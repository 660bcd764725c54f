#pragma once
// Every person the association deals with as an owner or an inmate (table
// Persons). Persons are never deleted.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TPersonRec {
    int32_t PersonId = 0;
    QString LastName;  // 30
    QString FirstName; // 15
    QString Title;     // 10
    QString Phone;     // 15
    QString Mobile;    // 15
    QString Proxy;     // 30, the person's representative
    QString Street;    // 30, correspondence address
    QString StreetNr;  // 8
    QString City;      // 20
    QString ZIP;       // 5
    QString Note;      // 100
    QString Email;     // 40
    QString UserName;  // 20, login for web access; carried as stored
    // Generated password for that login: carried exactly as stored and never
    // shown, printed, exported or written to any log.
    QString GenPassword; // 20
};

// By LastName.
void GetPersons(std::vector<TPersonRec> *list);
void InsertPerson(TTransaction *tx, TPersonRec &person);
void UpdatePerson(TTransaction *tx, const TPersonRec &person);
