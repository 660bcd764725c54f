#pragma once
// The association (table Foc) and its authorised person (table Proxy).
// Each table has exactly one row, with id 1, which every database carries;
// there is no insert or delete, and the writers always address row 1.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>

class TTransaction;

struct TFocRec {
    int32_t FocId = 0;
    QString Name;         // 40
    QString Street;       // 30
    QString StreetNr;     // 8
    QString City;         // 20
    QString ZIP;          // 5, five digits without a space
    QString ICO;          // 8
    QString DIC;          // 10
    QString PhonePrefix;  // 4
    QString Phone;        // 8
    QString FaxPrefix;    // 4
    QString Fax;          // 8
    QString MobilePrefix; // 4
    QString Mobile;       // 6
    QString Email;        // 40
};

struct TProxyRec {
    int32_t ProxyId = 0;
    QString LastName;        // 20
    QString FirstName;       // 15
    QString Title;           // 10
    QString Street;          // 30
    QString StreetNr;        // 8
    QString City;            // 20
    QString ZIP;             // 5
    QString FocRelationship; // 40
    QString PhonePrefix;     // 4
    QString Phone;           // 8
    QString FaxPrefix;       // 4
    QString Fax;             // 8
};

// The record is emptied, then filled from the row (when there is one).
void GetFoc(TFocRec *foc);
void GetProxy(TProxyRec *proxy);

// Write every field but the key into row 1, whatever the record's key holds.
void UpdateFoc(TTransaction *tx, const TFocRec &foc);
void UpdateProxy(TTransaction *tx, const TProxyRec &proxy);
