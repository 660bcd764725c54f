/*
 * Prepares, checks and stores an inmate together with its person. The id -1 marks a record not yet
 * stored: NewInmate sets it and WriteInmate chooses between insert and update by it. CheckInmate
 * changes nothing and does not run inside WriteInmate, so the caller has to check first.
 */
#include "house/InmateRules.h"

#include "core/base/Calendar.h"
#include "core/base/CodeValidators.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"

const QStringList &RelationshipProposals()
{
    static const QStringList proposals = {
        QStringLiteral("manžel"),     QStringLiteral("manželka"),   QStringLiteral("druh"), QStringLiteral("družka"),
        QStringLiteral("otec"),       QStringLiteral("matka"),      QStringLiteral("syn"),  QStringLiteral("dcéra"),
        QStringLiteral("brat"),       QStringLiteral("sestra"),     QStringLiteral("zať"),  QStringLiteral("nevesta"),
        QStringLiteral("stará mama"), QStringLiteral("starý otec"), QStringLiteral("vnuk"), QStringLiteral("vnučka"),
        QStringLiteral("nájomník")};
    return proposals;
}

TInmateRec NewInmate(int32_t roomId, TDateTime maxFromDate, TDateTime today)
{
    TInmateRec inmate;
    inmate.InmateId = -1;
    inmate.PersonId = -1;
    inmate.RoomId = roomId;
    inmate.IsOwner = false;
    inmate.FromDate = LimitDateToYearStart(maxFromDate, StartOfYear(today));
    inmate.ToDate = NullDate;
    return inmate;
}

// Stops at the first rule that fails and returns the field concerned with its message;
// std::nullopt means the edit may be stored.
TCheckResult CheckInmate(const TInmateEdit &edit)
{
    if (edit.Person.LastName.trimmed().isEmpty())
        return TRefusal{&TPersonRec::LastName, SEnterSomeValue};
    const TInmateRec &inmate = edit.Inmate;
    // An open end passes, and so does an end equal to the start.
    if (inmate.ToDate != NullDate && inmate.FromDate > inmate.ToDate)
        return TRefusal{&TInmateRec::ToDate,
                        SEnterPeriodFrom + QDateFromDate(inmate.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    const QString email = edit.Person.Email.trimmed();
    if (!email.isEmpty() && !IsValidEmail(email))
        return TRefusal{&TPersonRec::Email, SEnterValidEmail};
    return std::nullopt;
}

void WriteInmate(TTransaction &tx, TInmateEdit &edit)
{
    // The person goes first, because the inmate's row needs its PersonId, which an insert has just
    // produced.
    if (edit.Person.PersonId == -1)
        InsertPerson(&tx, edit.Person);
    else
        UpdatePerson(&tx, edit.Person);
    TInmateRec &inmate = edit.Inmate;
    inmate.PersonId = edit.Person.PersonId;
    // Cut to 20 characters, the same limit the editor's field is bound with.
    inmate.Relationship = inmate.IsOwner ? QString() : inmate.Relationship.left(20);
    if (inmate.InmateId == -1)
        InsertInmate(&tx, inmate);
    else
        UpdateInmate(&tx, inmate);
}
