#pragma once
// The association's partners: suppliers and customers that invoices and book
// entries refer to (table Partners, the same in both bookkeeping modes).
// Partners of another database of the system are read through the import
// connection of the data module.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TPartnerRec {
    int32_t PartnerId = 0;
    QString Name;      // 30, unique (UN_PARTNERS_NAME)
    QString ICO;       // 15
    QString DIC;       // 15
    QString Street;    // 30
    QString StreetNr;  // 8
    QString City;      // 20
    QString ZIP;       // 5
    QString AccountNr; // 20
    QString BankCode;  // 4
    QString Proxy;     // 30, contact person
    QString Phone;     // 15
    QString Mobile;    // 15
    QString Email;     // 40
    QString Note;      // 100
};

// Every partner of the open database, by name.
void GetPartners(std::vector<TPartnerRec> *list);
// Every partner of the import database, by name. A source made before the
// contact columns existed gives empty contacts; one without partners at all
// is refused with a TDbError whose text says so.
void GetImportPartners(std::vector<TPartnerRec> *list);

// The name, company numbers and address of the partner of the id in the
// caller's transaction; false when there is none.
bool GetPartnerAddressTx(TTransaction &tx, int32_t partnerId, TPartnerRec *partner);

void InsertPartner(TTransaction *tx, TPartnerRec &partner);
void UpdatePartner(TTransaction *tx, const TPartnerRec &partner);
void DeletePartner(TTransaction *tx, const TPartnerRec &partner);
