#include "receivables/partners/PartnerRules.h"

#include "core/base/CodeValidators.h"
#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "db/DbError.h"

namespace {
// Stored widths of the town and the postcode.
constexpr int KCityWidth = 20;
constexpr int KZipWidth = 5;

struct TPartnerReference {
    const char *Name;
    const QString &Place;
};
const QString KLiabilities = QStringLiteral("Záväzky");
const QString KReceivables = QStringLiteral("Pohľadávky");
} // namespace

TPartnerRec NewPartner(const QString &city, const QString &zip)
{
    TPartnerRec partner;
    partner.PartnerId = -1;
    partner.City = city.left(KCityWidth);
    partner.ZIP = zip.left(KZipWidth);
    return partner;
}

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
    static const std::vector<TConstraintField> fields = {{"UN_PARTNERS_NAME", &TPartnerRec::Name}};
    return fields;
}

QString PartnerInUseMessage(const TDbError &error)
{
    static const TPartnerReference references[] = {
        {"FK_PARTNERS_BOOKENTRIES", SSingleEntryBook}, {"FK_PARTNERS_DBOOKENTRIES", SSingleEntryBook},
        {"FK_PARTNERS_LIABILITIES", KLiabilities},     {"FK_PARTNERS_DLIABILITIES", KLiabilities},
        {"FK_PARTNERS_RECEIVABLES", KReceivables},     {"FK_PARTNERS_DRECEIVABLES", KReceivables},
    };
    for (const TPartnerReference &reference : references)
        if (error.Mentions(QLatin1String(reference.Name)))
            return InUseMessage(QStringLiteral("Tento partner"), reference.Place);
    return QString();
}
