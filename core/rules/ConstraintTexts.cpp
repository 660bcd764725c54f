/*
 * Translates an engine error that names a known constraint into a Slovak message.
 * ConstraintMessage asks FindConstraintText for the entry, which walks the table from the top and
 * answers with the first suitable name that the error's text mentions. The entry's kind then picks
 * the wording: a refused deletion tells where the record is used, a refused save names the field
 * and the reason. An error without an entry goes to DbErrorText. Entries are handed out as
 * pointers into the one shared table.
 */
#include "core/rules/ConstraintTexts.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/rules/DbErrorTexts.h"
#include "db/DbError.h"

namespace {

using K = TConstraintKind;

// Places named by several rows of the table, kept here once so that those rows word them alike.
const QString KReceivables = QStringLiteral("Pohľadávky");
const QString KLiabilities = QStringLiteral("Záväzky");

} // namespace

const std::vector<TConstraintText> &ConstraintTexts()
{
    // Built at the first call and kept until the program ends, so pointers to its entries stay
    // valid between calls. The kind decides how the last two fields of a row are read:
    // FK_PARTNERS_LIABILITIES says that a partner is still used in Záväzky, UN_PARTNERS_NAME that
    // the field Názov holds a name already taken. Names that differ by a D, such as
    // FK_OWNERS_BOOKENTRIES and FK_OWNERS_DBOOKENTRIES, need a row each, here because the place
    // shown is a different book.
    static const std::vector<TConstraintText> table = {
        // References that refuse a deletion.
        {"FK_OWNERS_RECEIVABLES", K::InUse, "Tento vlastník", KReceivables},
        {"FK_OWNERS_DRECEIVABLES", K::InUse, "Tento vlastník", KReceivables},
        {"FK_OWNERS_BOOKENTRIES", K::InUse, "Tento vlastník", SSingleEntryBook},
        {"FK_OWNERS_DBOOKENTRIES", K::InUse, "Tento vlastník", SDoubleEntryBook},
        {"FK_PARTNERS_RECEIVABLES", K::InUse, "Tento partner", KReceivables},
        {"FK_PARTNERS_DRECEIVABLES", K::InUse, "Tento partner", KReceivables},
        {"FK_PARTNERS_LIABILITIES", K::InUse, "Tento partner", KLiabilities},
        {"FK_PARTNERS_DLIABILITIES", K::InUse, "Tento partner", KLiabilities},
        {"FK_PARTNERS_BOOKENTRIES", K::InUse, "Tento partner", SSingleEntryBook},
        {"FK_PARTNERS_DBOOKENTRIES", K::InUse, "Tento partner", SDoubleEntryBook},
        {"FK_RECEIVABLES_BOOKENTRIES", K::InUse, "Táto pohľadávka", SSingleEntryBook},
        {"FK_DRECEIVABLES_DBOOKENTRIES", K::InUse, "Táto pohľadávka", SDoubleEntryBook},
        {"FK_LIABILITIES_BOOKENTRIES", K::InUse, "Tento záväzok", SSingleEntryBook},
        {"FK_DLIABILITIES_DBOOKENTRIES", K::InUse, "Tento záväzok", SDoubleEntryBook},
        {"FK_SERVICEPARTS_BOOKENTRIES", K::InUse, "Toto členenie", SSingleEntryBook},
        {"FK_SERVICEPARTS_DBOOKENTRIES", K::InUse, "Toto členenie", SDoubleEntryBook},
        {"FK_PURPOSES_BOOKENTRIES", K::InUse, "Táto účtovná položka", SSingleEntryBook},
        {"FK_DPURPOSES_DBOOKENTRIES", K::InUse, "Táto účtovná položka", SDoubleEntryBook},
        {"FK_DPURPOSES_DLIABILITIES", K::InUse, "Táto účtovná položka", KLiabilities},
        {"FK_DPURPOSES_DRECEIVABLES", K::InUse, "Táto účtovná položka", KReceivables},
        {"FK_SERVICES_SERVICEPRICES", K::InUse, "Táto služba", "Cenníky služieb"},
        {"FK_SERVICES_SERVICEADVANCES", K::InUse, "Táto služba", "Predpisy záloh"},
        {"FK_SERVICES_SERVICEPAYMENTS", K::InUse, "Táto služba", SSingleEntryBook},
        {"FK_SERVICES_DSERVICEPAYMENTS", K::InUse, "Táto služba", SDoubleEntryBook},
        {"FK_SERVICES_LIABILITIES", K::InUse, "Táto služba", KLiabilities},
        {"FK_SERVICES_DLIABILITIES", K::InUse, "Táto služba", KLiabilities},
        {"FK_SERVICES_RECEIVABLEPAYMENTS", K::InUse, "Táto služba", KReceivables},
        {"FK_SERVICES_DRECEIVABLEPAYMENTS", K::InUse, "Táto služba", KReceivables},
        {"FK_BANKACCOUNTS_BOOKENTRIES", K::InUse, "Tento bankový účet", SSingleEntryBook},
        {"FK_DBANKACCOUNTS_DBOOKENTRIES", K::InUse, "Tento bankový účet", SDoubleEntryBook},
        {"FK_ACCOUNTS_ACCOUNTPLANS", K::InUse, "Tento účet", "Účtovné položky"},
        // Deleting an account used as a transfer account; saving an account
        // whose transfer account does not exist raises the same name.
        {"FK_ACCOUNTS_ACCOUNTS", K::InUse, "Tento účet", "Účtový rozvrh"},
        {"FK_MEASURETYPES_MEASURES", K::InUse, "Tento typ merača", "Merače"},
        {"FK_MEASURETYPES_SERVICES", K::InUse, "Tento typ merača", "Služby"},
        // Unique rules that refuse a save.
        {"UN_ENTRIES_NAME", K::Unique, "Názov", SEntryNameExists},
        {"UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER", K::Unique, "Číslo",
         "Priestor s rovnakým číslom v tomto vchode už existuje."},
        {"UN_MEASURETYPES_NAME", K::Unique, "Názov", SMeasureTypeNameExists},
        {"UN_MEASUREMENTS_MEASUREID_READINGDATE", K::Unique, "Platná", "Hodnota s rovnakou platnosťou už existuje."},
        {"UN_MASSREADINGS_MEASURETYPEID_READINGDATE", K::Unique, "Vykonaný",
         "Odpočet meračov k tomuto dňu už existuje."},
        {"UN_SIPOS_OWNERID_FROMDATE", K::Unique, "V inkasnom mesiaci", "Hodnota s rovnakou platnosťou už existuje."},
        {"UN_SERVICEGROUPS_NAME", K::Unique, "Názov", "Kategória služieb s rovnakým názvom už existuje."},
        {"UN_SERVICES_NAME", K::Unique, "Názov", "Služba s rovnakým názvom už existuje."},
        {"UN_SERVICEPARTS_SERVICEID_NAME", K::Unique, "Názov", "Členenie služby s rovnakým názvom už existuje."},
        {"UN_SERVICEPRICELISTS_FROMDATE", K::Unique, "Platný", "Cenník služieb s rovnakou platnosťou už existuje."},
        {"UN_ADVANCEPLANS_OWNERID_FROMDATE", K::Unique, "Platný", "Predpis záloh s rovnakou platnosťou už existuje."},
        {"UN_ADVPLANMATURITIES_FROMDATE", K::Unique, "Platné", "Splatnosť pre toto obdobie už existuje."},
        {"UN_PARTNERS_NAME", K::Unique, "Názov", "Partner s rovnakým názvom už existuje."},
        {"UN_INTERESTRATES_FROMDATE", K::Unique, "Platná od", "Sadzba s rovnakou platnosťou už existuje."},
        {"UN_BANKACCOUNTS_ACCOUNTNAME", K::Unique, "Názov účtu", "Bankový účet s rovnakým názvom už existuje."},
        {"UN_DBANKACCOUNTS_ACCOUNTNAME", K::Unique, "Názov účtu", "Bankový účet s rovnakým názvom už existuje."},
        {"UN_BANKACCOUNTS_ACCOUNTTAG", K::Unique, "Skratka", "Bankový účet s rovnakou skratkou už existuje."},
        {"UN_DBANKACCOUNTS_ACCOUNTTAG", K::Unique, "Skratka", "Bankový účet s rovnakou skratkou už existuje."},
        {"UN_ACCOUNTS_ACCOUNTID", K::Unique, "Účet", "Účet s rovnakým číslom už existuje."},
        {"UN_PURPOSES_NAME", K::Unique, "Názov", "Účtovná položka s rovnakým názvom už existuje."},
        {"EX_UN_DPURPOSES_VOUCHERTYPEID_NAME", K::Unique, "Názov", "Účtovná položka s rovnakým názvom už existuje."},
    };
    return table;
}

const TConstraintText *FindConstraintText(const TDbError &error)
{
    // A reference whose target is missing is no deletion refused by rows
    // that use a record, though the engine names the same constraint.
    const bool missingTarget = error.Mentions(QStringLiteral("reference target does not exist"));
    // The first row that fits wins, so when a text mentions two names the one higher in the table
    // decides. With missingTarget set the InUse rows are passed over while the Unique ones still
    // count: a save refused under FK_ACCOUNTS_ACCOUNTS because the transfer account does not exist
    // must not read as a refused deletion, and without another match it ends in DbErrorText.
    for (const TConstraintText &entry : ConstraintTexts())
        if (error.Mentions(entry.Name) && !(missingTarget && entry.Kind == TConstraintKind::InUse))
            return &entry;
    return nullptr;
}

QString ConstraintMessage(const TDbError &error, const QString &subject)
{
    const TConstraintText *entry = FindConstraintText(error);
    if (!entry)
        return DbErrorText(error);
    // A given subject replaces the entry's own for both kinds, so it has to suit the constraint
    // that may fail: a field's label for a Unique rule, the thing being deleted for InUse. Both
    // choices are const QString objects that outlive this call's use of them, so the reference
    // needs no copy.
    const QString &who = subject.isEmpty() ? entry->Subject : subject;
    if (entry->Kind == TConstraintKind::InUse)
        return InUseMessage(who, entry->Text);
    // UN_PARTNERS_NAME without a subject, for example, passes the label Názov and the sentence
    // that a partner of that name exists.
    return InvalidValueMessage(who, entry->Text);
}
