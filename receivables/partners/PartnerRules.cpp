/*
 * Holds the rules for a partner record apart from the dialog: its starting values, the checks
 * before saving, the choice between insert and update, and the translation of database refusals. A
 * PartnerId of -1 links them, as NewPartner sets it and WritePartner reads it to choose an insert.
 * CheckPartner is not called by WritePartner, so the caller has to run it first.
 */
#include "receivables/partners/PartnerRules.h"

#include "core/base/CodeValidators.h"
#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/rules/ConstraintTexts.h"
#include "db/DbError.h"

namespace {
// Stored widths of the town and the postcode.
constexpr int KCityWidth = 20;
constexpr int KZipWidth = 5;
const QString KPartnerSubject = QStringLiteral("Tento partner");
} // namespace

TPartnerRec NewPartner(const QString &city, const QString &zip)
{
    TPartnerRec partner;
    partner.PartnerId = -1;
    // A town of 25 characters keeps its first 20.
    partner.City = city.left(KCityWidth);
    partner.ZIP = zip.left(KZipWidth);
    return partner;
}

// Stops at the first refusal, which carries the field concerned; nullopt means the record passed.
// Trimming serves the tests only, and the record keeps its spaces.
TCheckResult CheckPartner(const TPartnerRec &partner)
{
    using R = TPartnerRec;
    if (partner.Name.trimmed().isEmpty())
        return TRefusal{&R::Name, SEnterSomeValue};
    const QString bankCode = partner.BankCode.trimmed();
    if (!bankCode.isEmpty() && !IsValidBankCode(bankCode))
        return TRefusal{&R::BankCode, SEnter4DigitNumber};
    const QString email = partner.Email.trimmed();
    if (!email.isEmpty() && !IsValidEmail(email))
        return TRefusal{&R::Email, SEnterValidEmail};
    return std::nullopt;
}

void WritePartner(TTransaction &tx, TPartnerRec &partner)
{
    if (partner.PartnerId == -1)
        InsertPartner(&tx, partner);
    else
        UpdatePartner(&tx, partner);
}

const std::vector<TConstraintField> &PartnerConstraintFields()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TConstraintField> fields = {{"UN_PARTNERS_NAME", &TPartnerRec::Name}};
    return fields;
}

QString PartnerInUseMessage(const TDbError &error)
{
    const TConstraintText *entry = FindConstraintText(error);
    // An empty result tells the caller that the error is not a partner still in use and has to be
    // reported another way.
    if (!entry || entry->Kind != TConstraintKind::InUse || entry->Subject != KPartnerSubject)
        return QString();
    // The journal of either bookkeeping mode is named as the single-entry one.
    const bool journal = entry->Name.endsWith(QLatin1String("BOOKENTRIES"));
    return InUseMessage(KPartnerSubject, journal ? SSingleEntryBook : entry->Text);
}
