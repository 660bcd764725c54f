// The SIPO overpayments export: which statements it reports, the file byte
// for byte, and the dialog over a database as the user drives it.
#include "statements/sipo/SipoOverpayments.h"
#include "core/base/Calendar.h"
#include "core/base/CodePages.h"
#include "core/state/SipoFolder.h"
#include "db/DBGlobal.h"
#include "statements/ExportSipoOverpaymentsDlg.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SmallHouse.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two entrances of Žilina with one flat each; every case adds its owners
// and statements.
class SipoOverpayments : public ::testing::Test {
protected:
    // The whole input of the export, held in memory: the cases hand it directly to the functions
    // under test, so no database takes part until the dialog's tests further down.
    TSipoOverpaymentLists Lists;

    // The rooms are listed against the order of the entrances: flat 11 belongs to entrance 2 and
    // comes first, flat 12 to entrance 1. A file sorted by room and one sorted by entrance
    // therefore differ, which the test of the payers' order relies on.
    void SetUp() override
    {
        Lists.Entries = {{1, QStringLiteral("Lipová 12")}, {2, QStringLiteral("Záhradná 3")}};
        Lists.Rooms = {Flat(11, 2, QStringLiteral("1")), Flat(12, 1, QStringLiteral("2"))};
        Lists.Foc.FocCity = QStringLiteral("Žilina");
        Lists.Foc.FocZip = QStringLiteral("01001");
    }
    static TRoomRec Flat(int32_t roomId, int32_t entryId, const QString &number)
    {
        TRoomRec room;
        room.RoomId = roomId;
        room.EntryId = entryId;
        room.RoomType = rtFlat;
        room.Number = number;
        return room;
    }
    // Ids run from 1 in the order of the calls, and the person gets 100 more than the ownership
    // (owner 1, person 101), so mixing up the two ids finds nobody. The returned id is meant for
    // Statement().
    int32_t Owner(int32_t roomId, const QString &lastName, const QString &sipoNumber)
    {
        const int32_t id = int32_t(Lists.Owners.size()) + 1;
        TPersonRec person;
        person.PersonId = 100 + id;
        person.LastName = lastName;
        person.FirstName = QStringLiteral("Ján");
        Lists.Persons.push_back(person);
        TOwnerRec owner;
        owner.OwnerId = id;
        owner.PersonId = 100 + id;
        owner.RoomId = roomId;
        owner.SipoNumber = sipoNumber;
        Lists.Owners.push_back(owner);
        return id;
    }
    // A statementId of -2 stands for "take the next number", the count of statements plus one. Any
    // other value is stored as given, so a case can pass 0 and still have it reach the export.
    void Statement(int32_t ownerId, double difference, int32_t statementId = -2)
    {
        const int32_t id = statementId != -2 ? statementId : int32_t(Lists.Statements.size()) + 1;
        Lists.Statements.push_back({id, ownerId, difference, QString()});
    }
    QString FileText() const
    {
        return IpzFileText(
            SipoOverpaymentsFile(Lists, QStringLiteral("ECF001"), QStringLiteral("PREPL12345"), QDate(2010, 12, 15)));
    }
};

} // namespace

TEST_F(SipoOverpayments, OverpaymentIsCollectedNegativeInTheNextMonth)
{
    Statement(Owner(12, QStringLiteral("Novák"), QStringLiteral("1234567890")), 125.4);
    // The fourth field is month and year, two digits each: an export of 15 December 2010 gives
    // "0111", January 2011, so the year has to roll over too. The entrance's "Lipová 12" is split
    // into street and house number, and the trailer holds the number of payers and their sum.
    EXPECT_EQ(FileText(), QStringLiteral("\"ECF001\";15.12.2010\r\n"
                                         "\"IS\";\"PREPL12345\";\"1234567890\";\"0111\";\"Novák\";\"Ján\";\"\";\"\";"
                                         "\"Žilina\";\"Lipová\";\"12\";\"\";\"2\";\"01001\";;-125,40;\"\";\"\";\"\";"
                                         "\"\";\"\"\r\n"
                                         "1;-125,40\r\n"));
    const TSipoOverpaymentTotals totals = SipoOverpaymentTotals(Lists);
    EXPECT_EQ(totals.Count, 1);
    EXPECT_EQ(totals.Cents, -12540);
    // The date in the name is year, month, day with two digits each: 15 December 2010 becomes
    // 101215.
    EXPECT_EQ(IpzFileName(QStringLiteral("PREPL12345"), QDate(2010, 12, 15)),
              QStringLiteral("IPZ_PREPL12345_101215.txt"));
}

TEST_F(SipoOverpayments, OnlyOverpaymentsOfPayersWithSipoNumberAndStoredStatement)
{
    // The first four owners must each drop out for one reason alone: an arrear, a zero difference,
    // no SIPO number, and a statement with the id 0.
    Statement(Owner(12, QStringLiteral("Nedoplatok"), QStringLiteral("1111111111")), -20);
    Statement(Owner(12, QStringLiteral("Nula"), QStringLiteral("2222222222")), 0);
    Statement(Owner(12, QStringLiteral("BezEČP"), QString()), 50);
    Statement(Owner(12, QStringLiteral("Neuložený"), QStringLiteral("3333333333")), 50, 0);
    const int32_t twice = Owner(11, QStringLiteral("Dvakrát"), QStringLiteral("4444444444"));
    // Only the first statement of an ownership counts: 10 is reported and the 99 after it is
    // ignored.
    Statement(twice, 10);
    Statement(twice, 99);
    Statement(Owner(12, QStringLiteral("Vrátený"), QStringLiteral("5555555555")), 0.005);

    const TSipoOverpaymentTotals totals = SipoOverpaymentTotals(Lists);
    EXPECT_EQ(totals.Count, 2);
    // 10.00 gives -1000 cents and 0.005 is rounded up to one cent, -1 more. The sum is taken from
    // rounded amounts, so it agrees with the lines of the file.
    EXPECT_EQ(totals.Cents, -1001);
    const QStringList lines = FileText().split(QStringLiteral("\r\n"));
    // Header, two payers, trailer, and the empty piece after the last line break. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 5);
    // The entrances in list order: Lipová before Záhradná.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"Vrátený\"")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";;-0,01;")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"Dvakrát\"")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral(";;-10,00;")));
    EXPECT_EQ(lines[3], QStringLiteral("2;-10,01"));
}

TEST_F(SipoOverpayments, NobodyReportedGivesHeaderAndZeroTrailer)
{
    Statement(Owner(12, QStringLiteral("Nedoplatok"), QStringLiteral("1111111111")), -20);
    // With nobody to report the file still has both its frame lines, and the zero sum carries no
    // minus sign.
    EXPECT_EQ(FileText(), QStringLiteral("\"ECF001\";15.12.2010\r\n0;0,00\r\n"));
}

namespace {

class ExportSipoOverpaymentsDialog : public TAgendaTest {
protected:
    QTemporaryDir Folder;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        IsSipoUsed = true;
        FocGlobals.FocCity = QStringLiteral("Žilina");
        FocGlobals.FocZip = QStringLiteral("01001");
        DbSettings.Sipo_ECF = QStringLiteral("ECF001");
        // Emptied so that the code found in the settings at the end of the test can only have come
        // from the dialog.
        DbSettings.Sipo_OverpaymentsECS.clear();
        SipoDir = Folder.path();
        const TSmallHouse house;
        TOwnerRec owner;
        owner.PersonId = APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária")).PersonId;
        owner.RoomId = house.Flat.RoomId;
        owner.FromDate = EncodeDate(2011, 1, 1);
        owner.SipoNumber = QStringLiteral("1234567890");
        // The stored record is taken back because the statement below needs its OwnerId.
        owner = Stored(InsertOwner, owner);
        Stored(InsertStatement, TStatementRec{-1, owner.OwnerId, 125.4, QString()});
    }
    void TearDown() override
    {
        // SipoDir outlives the test while the temporary folder goes with the fixture, so the path
        // must not be left behind for the next test.
        SipoDir.clear();
        TAgendaTest::TearDown();
    }
};

} // namespace

TEST_F(ExportSipoOverpaymentsDialog, ShowsTheOverpaymentsAndWritesTheirFile)
{
    // The day decides the header's date, the month of collection and the file's name, so it has to
    // be fixed before the dialog is used.
    const TFixedToday today(EncodeDate(2011, 12, 15));
    TdlgExportSipoOverpayments dialog(ReadSipoOverpaymentLists());
    dialog.show();
    EXPECT_EQ(dialog.edECF->text(), QStringLiteral("ECF001"));
    EXPECT_EQ(dialog.edSipoDir->text(), Folder.path());
    EXPECT_EQ(dialog.lbOverpaymentsCount->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.lbOverpaymentsSum->text(), QStringLiteral("-125,40"));
    // The code in lower case is refused with a message naming the field, and the dialog stays
    // usable for the second attempt.
    dialog.edECS->setText(QStringLiteral("prepl12345"));
    dialog.btnExportSipo->click();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("<EČS pre preplatky>")));
    dialog.edECS->setText(QStringLiteral("PREPL12345"));
    SaveScreenshot(dialog, QStringLiteral("sipo-overpayments-export.png"));
    dialog.btnExportSipo->click();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Exportný súbor pre SIPO bol úspešne vytvorený."));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QFile file(QDir(Folder.path()).filePath(QStringLiteral("IPZ_PREPL12345_111215.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared as bytes, without text mode, so both the Windows-1250 letters and the CR LF line
    // ends are checked. The flat's number keeps its leading zeros, "007".
    EXPECT_EQ(file.readAll(),
              EncodeWin1250(QStringLiteral("\"ECF001\";15.12.2011\r\n"
                                           "\"IS\";\"PREPL12345\";\"1234567890\";\"0112\";\"Kováčová\";\"Mária\";"
                                           "\"\";\"\";\"Žilina\";\"Lipová\";\"12\";\"\";\"007\";\"01001\";;-125,40;"
                                           "\"\";\"\";\"\";\"\";\"\"\r\n"
                                           "1;-125,40\r\n")));
    // A successful export remembers the code twice, in the database and in the settings in memory;
    // both have to agree.
    EXPECT_EQ(dmDBGlobal->GetSysString(QStringLiteral("Sipo_OverpaymentsECS"), QString()),
              QStringLiteral("PREPL12345"));
    EXPECT_EQ(DbSettings.Sipo_OverpaymentsECS, QStringLiteral("PREPL12345"));
}
