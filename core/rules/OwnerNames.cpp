/*
 * Resolves owner ids to surnames through the ownership and person lists, then searches a text for
 * one or returns those of a tree row.
 */
#include "core/rules/OwnerNames.h"

#include "core/rules/HouseLookups.h"
#include "core/rules/ListTexts.h"

namespace {

QString OwnerLastName(int32_t ownerId, const std::vector<TOwnerRec> &ownerships, const std::vector<TPersonRec> &persons)
{
    TOwnerRec owner;
    FindOwnerById(ownerId, ownerships, owner);
    TPersonRec person;
    FindPersonById(owner.PersonId, persons, person);
    return person.LastName;
}

QString FeminineStem(const QString &name)
{
    // NOVÁKOVÁ gives NOVÁK; the four letters of SOVÁ are too few for this cut, so it loses only
    // its Á below.
    if (name.endsWith(QStringLiteral("OVÁ")) && name.size() > 4)
        return name.chopped(3);
    for (const QString &ending : {QStringLiteral("Á"), QStringLiteral("Ý"), QStringLiteral("A")})
        if (name.endsWith(ending))
            return name.chopped(1);
    return name;
}

} // namespace

bool OwnerMatchesName(int32_t ownerId, const QString &text, const std::vector<TOwnerRec> &ownerships,
                      const std::vector<TPersonRec> &persons)
{
    QString name = OwnerLastName(ownerId, ownerships, persons).toUpper();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        name.truncate(blank);
    // QString::contains finds an empty string in any text, so without this an owner with no
    // surname would match everything.
    if (name.size() < 2)
        return false;
    const QString haystack = StripDiacritics(text).toUpper();
    if (haystack.contains(StripDiacritics(name)))
        return true;
    // The stem is cut before the accents go, because FeminineStem looks for OVÁ; NOVAKOVA would
    // lose just its A.
    return haystack.contains(StripDiacritics(FeminineStem(name)));
}

QStringList OwnerNamesOfRow(const TNodeData &row, const std::vector<TOwnerRec> &ownerships,
                            const std::vector<TPersonRec> &persons)
{
    QStringList names;
    if (row.Kind == nkRoom)
        AddRoomOwnerNames(row.Id, names, ownerships, persons);
    else if (row.Kind == nkOwner)
        names.append(OwnerLastName(row.Id, ownerships, persons));
    return names;
}
