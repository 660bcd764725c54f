#include "receivables/liabilities/LiabilityMode.h"

#include "core/rules/DocNumbers.h"

using C = TLiabilityColumn;

int TLiabilityMode::ColumnOf(TLiabilityColumn column) const
{
    for (size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i] == column)
            return static_cast<int>(i);
    return -1;
}

QString TLiabilityMode::NumberText(const TLiabilityRec &liability) const
{
    return DoubleEntry ? LiabilityNumberTextOfKind(liability.VoucherNr, liability.VoucherTypeId)
                       : LiabilityNumberText(liability.VoucherNr);
}

void TLiabilityMode::Insert(TTransaction &tx, TLiabilityRec &liability) const
{
    DoubleEntry ? InsertDLiability(&tx, liability) : InsertLiability(&tx, liability);
}

void TLiabilityMode::Update(TTransaction &tx, const TLiabilityRec &liability) const
{
    DoubleEntry ? UpdateDLiability(&tx, liability) : UpdateLiability(&tx, liability);
}

void TLiabilityMode::Read(TLiabilityList &list) const
{
    DoubleEntry ? GetDLiabilities(&list) : GetLiabilities(&list);
}

const TLiabilityMode &SingleEntryLiabilities()
{
    static const TLiabilityMode mode{false,
                                     "frmLiabilities",
                                     "dlgLiability",
                                     {C::Number, C::InvoiceNr, C::Partner, C::Description, C::Payment, C::IssueDate,
                                      C::MaturityDate, C::Paid, C::Remaining},
                                     {"Číslo dokladu", "Číslo faktúry", "Partner", "Predmet fakturácie", "Suma",
                                      "Dátum vystavenia", "Dátum splatnosti", "Uhradené", "Zostáva uhradiť"},
                                     "FK_LIABILITIES_BOOKENTRIES",
                                     "Peňažný denník",
                                     3};
    return mode;
}

const TLiabilityMode &DoubleEntryLiabilities()
{
    static const TLiabilityMode mode{true,
                                     "frmDLiabilities",
                                     "dlgDLiability",
                                     {C::Number, C::IssueDate, C::InvoiceNr, C::Partner, C::Description, C::Payment,
                                      C::MaturityDate, C::Paid, C::Remaining},
                                     {"Číslo dokladu", "Dátum", "Variabilný symbol", "Partner", "Predmet fakturácie",
                                      "Suma", "Dátum splatnosti", "Uhradené", "Zostáva uhradiť"},
                                     "FK_DLIABILITIES_DBOOKENTRIES",
                                     "Účtovné doklady",
                                     4};
    return mode;
}

const TLiabilityMode &LiabilityModeOf(bool isSingleEntry)
{
    return isSingleEntry ? SingleEntryLiabilities() : DoubleEntryLiabilities();
}
