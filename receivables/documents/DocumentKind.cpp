/*
 * Builds the settings records that let one set of code serve liabilities and receivables in both
 * bookkeeping modes. Two builder functions fill a TDocumentKind from the mode, choosing between
 * two values where single and double entry differ. Four accessors each keep one finished record in
 * a function-local static, and the two ...KindOf functions pick between them by mode. The records
 * are handed out by const reference, so callers share the same objects and can compare or keep
 * them by address.
 */
#include "receivables/documents/DocumentKind.h"

#include "core/rules/DocNumbers.h"
#include "db/FixedRows.h"

namespace {

// In the button text the ampersand marks the Alt shortcut letter. The background is written
// blue-green-red: 0xFFF9F5 is red F5, green F9, blue FF, a very pale blue.
const TDocumentVoucher KNewReceivedInvoice{vtReceivedInvoice, dfReceivedInvoices, "Prijaté faktúry", "actnNewInvoice",
                                           "Prijatá faktúra", "Prijatá &faktúra", 0xFFF9F5};
const TDocumentVoucher KNewOtherLiability{vtOtherLiability, dfOtherLiabilities, "Iné záväzky", "actnNewOther",
                                          "Iný záväzok",    "Iný &záväzok",     0xF5F7FF};
const TDocumentVoucher KNewIssuedInvoice{vtIssuedInvoice,  dfIssuedInvoices,  "Vydané faktúry", "actnNewInvoiceOut",
                                         "Vydaná faktúra", "Vydaná &faktúra", 0xFFF9F5};
const TDocumentVoucher KNewOtherReceivable{vtOtherReceivable, dfOtherReceivables, "Iné pohľadávky", "actnNewReceivable",
                                           "Iná pohľadávka",  "Iná &pohľadávka",  0xF7FFF7};

// The values are matched to the fields of TDocumentKind by position alone. Long runs of them are
// const char *, so two swapped texts, or a field inserted in the struct but not here, can still
// compile and show up under the wrong caption or object name.
TDocumentKind LiabilityKind(TBookkeeping mode)
{
    const bool doubleEntry = mode == TBookkeeping::DoubleEntry;
    // Columns is a reference member, so what DocumentColumnsOf returns has to live as long as the
    // record. The unary plus turns each captureless lambda into a plain function pointer; without
    // it the two branches of the conditional would have different closure types. In single entry
    // the voucher type is accepted but ignored, so the number text depends on the number alone.
    return {mode,
            nkLiability,
            doubleEntry ? "frmDLiabilities" : "frmLiabilities",
            doubleEntry ? "dlgDLiability" : "dlgLiability",
            DocumentColumnsOf(mode),
            "ZÁVÄZKY",
            "Záväzky",
            "Nový záväzok",
            "Kópia zo záväzku",
            "Upraviť záväzok",
            "Vymazať záväzok",
            "Všetky záväzky",
            KNewReceivedInvoice,
            KNewOtherLiability,
            "cboxService",
            false,
            "tbarLiabilities",
            "actnSortByDate",
            "Zotriediť záväzky podľa dátumu",
            "Naozaj chcete vymazať tento záväzok?",
            "Tento záväzok",
            doubleEntry ? "FK_DLIABILITIES_DBOOKENTRIES" : "FK_LIABILITIES_BOOKENTRIES",
            doubleEntry ? "Účtovné doklady" : "Peňažný denník",
            doubleEntry ? +[](int32_t nr, int32_t type) { return LiabilityNumberTextOfKind(nr, type); }
                        : +[](int32_t nr, int32_t) { return LiabilityNumberText(nr); }};
}

// Must keep the same field order as LiabilityKind. Unlike there, the third filter is exclusive
// here, and the constraint names point at the receivables' tables.
TDocumentKind ReceivableKind(TBookkeeping mode)
{
    const bool doubleEntry = mode == TBookkeeping::DoubleEntry;
    return {mode,
            nkReceivable,
            doubleEntry ? "frmDReceivables" : "frmReceivables",
            doubleEntry ? "dlgDReceivable" : "dlgReceivable",
            DocumentColumnsOf(mode),
            "POHĽADÁVKY",
            "Pohľadávky",
            "Nová pohľadávka",
            "Kópia z pohľadávky",
            "Upraviť pohľadávku",
            "Vymazať pohľadávku",
            "Všetky pohľadávky",
            KNewIssuedInvoice,
            KNewOtherReceivable,
            "cboxOwner",
            true,
            "tbarReceivables",
            "actnResortByDate",
            "Zotriediť pohľadávky podľa dátumu",
            "Naozaj chcete vymazať túto pohľadávku?",
            "Táto pohľadávka",
            doubleEntry ? "FK_DRECEIVABLES_DBOOKENTRIES" : "FK_RECEIVABLES_BOOKENTRIES",
            doubleEntry ? "Účtovné doklady" : "Peňažný denník",
            doubleEntry ? +[](int32_t nr, int32_t type) { return ReceivableNumberTextOfKind(nr, type); }
                        : +[](int32_t nr, int32_t) { return ReceivableNumberText(nr); }};
}

} // namespace

const TDocumentKind &SingleEntryLiabilities()
{
    // Built on the first call and reused afterwards; C++ guarantees that this initialisation
    // happens once even with concurrent first calls.
    static const TDocumentKind kind = LiabilityKind(TBookkeeping::SingleEntry);
    return kind;
}

const TDocumentKind &DoubleEntryLiabilities()
{
    static const TDocumentKind kind = LiabilityKind(TBookkeeping::DoubleEntry);
    return kind;
}

const TDocumentKind &LiabilityKindOf(TBookkeeping mode)
{
    // A mode other than SingleEntry gives the double-entry record.
    return mode == TBookkeeping::SingleEntry ? SingleEntryLiabilities() : DoubleEntryLiabilities();
}

const TDocumentKind &SingleEntryReceivables()
{
    static const TDocumentKind kind = ReceivableKind(TBookkeeping::SingleEntry);
    return kind;
}

const TDocumentKind &DoubleEntryReceivables()
{
    static const TDocumentKind kind = ReceivableKind(TBookkeeping::DoubleEntry);
    return kind;
}

const TDocumentKind &ReceivableKindOf(TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? SingleEntryReceivables() : DoubleEntryReceivables();
}
