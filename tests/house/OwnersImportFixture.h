#pragma once
// The owners house for the owners import tests: owners files written in
// Windows-1250, and a picture of everything an import may change to tell
// that a refused import changed nothing.

#include "DamagedFiles.h"
#include "OwnerFixture.h"
#include "core/base/CodePages.h"

#include <QFile>
#include <QTemporaryDir>

class TOwnersImportTest : public TOwnerTest {
protected:
    QTemporaryDir Folder;

    static inline const QString KHeader = QStringLiteral(
        "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP");
    // Two owners of the house (the flat 007 and the garage 1, the garage's
    // owner with an address and a quoted name), a line of an entrance the
    // house does not have and one of a room it does not have.
    static QStringList SampleLines()
    {
        return {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;Ing.;;;;;"),
                QStringLiteral("Lipová 12;1;15.01.2011;31.12.2011;101;\"Kováčová; rod. Malá\";Mária;;Peter Kováč;"
                               "Hlavná;12;Košice;04001"),
                QStringLiteral("Lipová 99;1;01.01.2011;;5;Horváth;Juraj;;;;;;"),
                QStringLiteral("Lipová 12;9;01.01.2011;;9;Tóth;Eva;;;;;;")};
    }
    static QByteArray FileOf(const QStringList &lines) { return CsvFileOf(lines); }
    QString WriteFile(const QByteArray &bytes, const QString &name = QStringLiteral("owners.csv")) const
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Every person, ownership and inmate row as text, in the readers' order.
    static QStringList Snapshot()
    {
        QStringList rows;
        for (const TPersonRec &p : StoredPersons())
            rows << QStringLiteral("P %1 %2|%3|%4|%5|%6|%7|%8|%9")
                        .arg(p.PersonId)
                        .arg(p.LastName, p.FirstName, p.Title, p.Proxy, p.Street, p.StreetNr, p.City, p.ZIP);
        for (const TOwnerRec &o : StoredOwners())
            rows << QStringLiteral("O %1 %2 %3 %4 %5 %6")
                        .arg(o.OwnerId)
                        .arg(o.PersonId)
                        .arg(o.RoomId)
                        .arg(o.FromDate)
                        .arg(o.ToDate)
                        .arg(o.VarSymbol);
        for (const TInmateRec &i : StoredInmates())
            rows << QStringLiteral("I %1 %2 %3 %4 %5 %6")
                        .arg(i.InmateId)
                        .arg(i.PersonId)
                        .arg(i.RoomId)
                        .arg(i.IsOwner)
                        .arg(i.FromDate)
                        .arg(i.ToDate);
        return rows;
    }

    // A stored ownership of the room by a new person of that name.
    static TOwnerRec AnOwnership(const TRoomRec &room, const QString &lastName, TDateTime from, TDateTime to = NullDate)
    {
        TPersonRec person = APerson(lastName);
        TOwnerRec owner;
        owner.OwnerId = -1;
        owner.RoomId = room.RoomId;
        owner.FromDate = from;
        owner.ToDate = to;
        owner.VarSymbol = QStringLiteral("1");
        TTransaction tx;
        tx.StartTransaction();
        InsertPerson(&tx, person);
        owner.PersonId = person.PersonId;
        InsertOwner(&tx, owner);
        tx.Commit();
        return owner;
    }
};
