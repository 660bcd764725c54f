/*
 * Prepares, checks and stores an ownership along with everything saved beside it. NewOwnership
 * supplies the defaults, CheckOwner returns the first refusal or nothing, and WriteOwner writes
 * the rows one after another, each taking the ids that the earlier inserts put into the edit.
 * WriteOwner repeats none of the checks, so callers run CheckOwner first, and its caller owns the
 * transaction.
 */
#include "house/OwnerRules.h"

#include "core/base/Calendar.h"
#include "core/base/CodeValidators.h"
#include "core/base/StringTable.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/OpenedYear.h"
#include "db/tables/Inmates.h"
#include "db/tables/Sipos.h"

namespace {

const QString KMonthPattern = QStringLiteral("MM'/'yyyy");

void ClearAddress(TPersonRec &person)
{
    for (QString TPersonRec::*field :
         {&TPersonRec::Proxy, &TPersonRec::Street, &TPersonRec::StreetNr, &TPersonRec::City, &TPersonRec::ZIP})
        (person.*field).clear();
}

} // namespace

QString VarSymbolOfRoom(const QString &roomNumber)
{
    // Zeros go before the cut: "000123456789" gives "123456789", while cutting first would leave
    // "1234567".
    return StripLeadingZeros(roomNumber.trimmed()).left(10);
}

TOwnerRec NewOwnership(const TRoomRec &room, TDateTime maxFromDate, TDateTime today)
{
    TOwnerRec owner;
    owner.OwnerId = -1;
    owner.PersonId = -1;
    owner.RoomId = room.RoomId;
    owner.FromDate = LimitDateToYearStart(maxFromDate, StartOfYear(today));
    owner.ToDate = NullDate;
    owner.VarSymbol = VarSymbolOfRoom(room.Number);
    return owner;
}

bool HasTypedAccount(const TOwnerBankAccountRec &account)
{
    // One part is enough, so a bank code typed alone counts as an account and CheckOwner then asks
    // for the number.
    return !(account.AccountNr.trimmed() + account.BankCode.trimmed()).isEmpty();
}

TCheckResult CheckOwner(const TOwnerEdit &edit)
{
    const TPersonRec &person = edit.Person;
    const TOwnerRec &owner = edit.Owner;
    if (person.LastName.trimmed().isEmpty())
        return TRefusal{&TPersonRec::LastName, SEnterSomeValue};
    if (owner.ToDate != NullDate && owner.FromDate > owner.ToDate)
        return TRefusal{&TOwnerRec::ToDate, SEnterPeriodFrom + QDateFromDate(owner.FromDate).toString(KMonthPattern)};
    if (!IsValidAccountNumber(owner.VarSymbol))
        return TRefusal{&TOwnerRec::VarSymbol, SEnterAccountNumber};
    if (HasTypedAccount(edit.Account)) {
        if (edit.Account.AccountNr.trimmed().isEmpty())
            return TRefusal{&TOwnerBankAccountRec::AccountNr, SEnterSomeValue};
        if (!IsValidBankCode(edit.Account.BankCode))
            return TRefusal{&TOwnerBankAccountRec::BankCode, SEnter4DigitNumber};
    }
    if (edit.SipoNumberShown && !owner.SipoNumber.trimmed().isEmpty() && !IsValidSipoNumber(owner.SipoNumber.trimmed()))
        return TRefusal{&TOwnerRec::SipoNumber, SEnter10DigitNumber};
    if (!person.Email.trimmed().isEmpty() && !IsValidEmail(person.Email.trimmed()))
        return TRefusal{&TPersonRec::Email, SEnterValidEmail};
    // The town also marks that an address exists: the owners tab ticks its address box by a filled
    // City.
    if (edit.HasAddress && person.City.trimmed().isEmpty())
        return TRefusal{&TPersonRec::City, SEnterSomeValue};
    return std::nullopt;
}

void WriteOwner(TTransaction &tx, TOwnerEdit &edit)
{
    TPersonRec &person = edit.Person;
    TOwnerRec &owner = edit.Owner;
    if (!edit.HasAddress)
        ClearAddress(person);
    if (person.PersonId == -1)
        InsertPerson(&tx, person);
    else
        UpdatePerson(&tx, person);

    owner.PersonId = person.PersonId;
    owner.SipoNumber = owner.SipoNumber.trimmed();
    // Taken before the insert, which replaces the -1 that marks a new ownership; the steps below
    // still depend on it.
    const bool isNew = owner.OwnerId == -1;
    if (isNew)
        InsertOwner(&tx, owner);
    else
        UpdateOwner(&tx, owner);

    // At most one account: the stored ones give way to the one typed.
    if (!isNew)
        DeleteOwnerBankAccounts(&tx, owner.OwnerId);
    // With both parts empty nothing is inserted, so clearing them removes a stored account.
    if (HasTypedAccount(edit.Account)) {
        TOwnerBankAccountRec account;
        account.OwnerBankAccountId = -1;
        account.OwnerId = owner.OwnerId;
        account.AccountNr = edit.Account.AccountNr.trimmed().left(20);
        account.BankCode = edit.Account.BankCode.trimmed().left(4);
        InsertOwnerBankAccount(&tx, account);
        edit.Account = account;
    }

    // Only a new ownership creates the inmate row; later changes to the owner's dates do not reach
    // it from here. A flat with a correspondence address gets none, unless LivesInAnyRoom is set.
    if (isNew && (edit.LivesInAnyRoom || (edit.RoomType == rtFlat && !edit.HasAddress))) {
        TInmateRec inmate;
        inmate.InmateId = -1;
        inmate.PersonId = person.PersonId;
        inmate.RoomId = owner.RoomId;
        inmate.IsOwner = true;
        inmate.FromDate = owner.FromDate;
        inmate.ToDate = owner.ToDate;
        InsertInmate(&tx, inmate);
    }
    if (isNew && edit.JoinsSipo) {
        TSipoRec sipo;
        sipo.SipoId = -1;
        sipo.OwnerId = owner.OwnerId;
        // Inclusion counts from the first day of the month, whichever day the date carries.
        sipo.FromDate = StartOfMonth(edit.SipoFromDate);
        sipo.IsSipo = true;
        InsertSipo(&tx, sipo);
    }
}
