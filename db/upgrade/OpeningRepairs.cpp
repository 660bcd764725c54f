/*
 * Alters column types of an existing Firebird database with statements sent through TdmDBGlobal.
 * The two version 3 functions catch TDbError only around the domain statement; an error from any
 * other statement reaches the caller as an exception. The bool functions return true whenever they
 * return at all. RebuildRoomNumber takes the domain as a parameter, and UpgradeTo9a calls it with
 * D_C4.
 */
#include "db/upgrade/OpeningRepairs.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/upgrade/UpgradeProtocol.h"

#include <QString>

bool FixVersion3DescriptionDomain(TdmDBGlobal &dm)
{
    try {
        dm.ExecSQL(QStringLiteral("Create Domain D_C60 As Varchar(60) character set WIN1250"));
    } catch (const TDbError &) {
        // the domain may exist already
    }
    // Stands outside the try: if D_C60 is still missing after the attempt above, this statement
    // fails and its error reaches the caller.
    dm.ExecSQL(QStringLiteral("ALTER TABLE BOOKENTRIES ALTER COLUMN DESCRIPTION TYPE D_C60"));
    return true;
}

bool FixVersion3MeasurementScale(TdmDBGlobal &dm)
{
    // The engine keeps its catalogue to itself: the scale of four decimals
    // is set through the domain's own definition.
    try {
        dm.ExecSQL(QStringLiteral("ALTER DOMAIN D_MEASUREMENT TYPE Numeric(9,4)"));
    } catch (const TDbError &) {
        // a domain that cannot take the type keeps its own
    }
    // Also reached after a swallowed error, so true does not tell that the scale changed.
    return true;
}

void RebuildRoomNumber(TdmDBGlobal &dm, const QString &numberDomain)
{
    // Both triggers read Rooms.Number, so they go before its type changes and come back after.
    // Their duplicate test uses "=", so a room with a null Number never counts as a duplicate; the
    // update trigger leaves the row itself out by RoomId.
    ExecAll(dm,
            {QStringLiteral("DROP TRIGGER BI_ROOMS;"), QStringLiteral("DROP TRIGGER BU_ROOMS;"),
             QStringLiteral("ALTER TABLE ROOMS ALTER COLUMN NUMBER TYPE %1;").arg(numberDomain),
             QStringLiteral("CREATE TRIGGER BI_ROOMS FOR Rooms ACTIVE BEFORE INSERT POSITION 0 AS\n"
                            "begin\n"
                            "  if (exists(select RoomId from Rooms\n"
                            "             where (EntryId = new.EntryId) and (RoomType = new.RoomType) and (Number = "
                            "new.Number))) then\n"
                            "    exception EX_UN_ROOMS_ENTRYID_RTYPE_NUMB;\n"
                            "  if (new.RoomId is null) then new.RoomId = gen_id(ROOMID_GEN, 1);\n"
                            "end"),
             QStringLiteral("CREATE TRIGGER BU_ROOMS FOR Rooms ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                            "begin\n"
                            "  if ((new.EntryId is distinct from old.EntryId) or (new.RoomType is distinct from "
                            "old.RoomType)\n"
                            "      or (new.Number is distinct from old.Number)) then\n"
                            "    if (exists(select RoomId from Rooms\n"
                            "               where (EntryId = new.EntryId) and (RoomType = new.RoomType) and (Number "
                            "= new.Number)\n"
                            "                 and (RoomId <> old.RoomId))) then\n"
                            "      exception EX_UN_ROOMS_ENTRYID_RTYPE_NUMB;\n"
                            "end")});
}

bool UpgradeTo9a(TdmDBGlobal &dm)
{
    RebuildRoomNumber(dm, QStringLiteral("D_C4"));
    return true;
}
