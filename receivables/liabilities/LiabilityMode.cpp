/*
 * Puts the differences between single and double entry liabilities into two constant objects, so
 * that code using them needs no branches of its own. The DoubleEntry flag steers the methods,
 * while the other fields are plain data to read. Both objects are built on first use and last
 * until the program ends, so a reference from LiabilityModeOf can be kept.
 */
#include "receivables/liabilities/LiabilityMode.h"

#include "core/rules/DocNumbers.h"

int TLiabilityMode::ColumnOf(TLiabilityColumn column) const
{
    // Asks the same source that Columns and Captions were bound to.
    return DocumentColumnsOf(DoubleEntry).ColumnOf(column);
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
    // The values follow the order of the struct's fields. Columns and Captions are references, so
    // the arrays they bind to must live as long as this static object.
    static const TLiabilityMode mode{false,
                                     "frmLiabilities",
                                     "dlgLiability",
                                     DocumentColumnsOf(false).Shown,
                                     DocumentColumnsOf(false).Captions,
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
                                     DocumentColumnsOf(true).Shown,
                                     DocumentColumnsOf(true).Captions,
                                     "FK_DLIABILITIES_DBOOKENTRIES",
                                     "Účtovné doklady",
                                     4};
    return mode;
}

const TLiabilityMode &LiabilityModeOf(bool isSingleEntry)
{
    // The parameter has the opposite sense of the DoubleEntry field: true gives the mode whose
    // flag is false.
    return isSingleEntry ? SingleEntryLiabilities() : DoubleEntryLiabilities();
}
