#pragma once
// The counterparty printed on a cash or internal voucher: the entry's owner
// with the person's name and postal address, else its partner with the
// address and company numbers, else nobody. Both are read by their id.

#include "bookkeeping/reports/CashVoucherRows.h"
#include "db/tables/OwnerAddresses.h"
#include "db/tables/Partners.h"

class TTransaction;

// The owner's columns that the voucher prints.
using TVoucherOwnerRow = TOwnerAddressRec;

// The person's full name; the address: the proxy's line (when there is
// one), the street line (the entrance's name when the owner has no town),
// then postcode and town, the association's when the owner has no town.
TVoucherParty OwnerParty(const TVoucherOwnerRow &owner, const QString &focZip, const QString &focCity);
// The partner's name; its street line, postcode and town, "IČO: " and
// "DIČ: ".
TVoucherParty PartnerParty(const TPartnerRec &partner);

// Reads the counterparty of each entry in the given transaction.
class TVoucherParties {
public:
    TVoucherParties(TTransaction &tx, QString focZip, QString focCity);
    TVoucherParty operator()(const TBookEntryRec &entry) const;

private:
    TTransaction *FTx;
    QString FFocZip, FFocCity;
};
