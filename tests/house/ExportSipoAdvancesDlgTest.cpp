// The SIPO advances export driven as a user drives it: opened from the
// owners tab, the groups after each choice, the file in the folder and the
// settings in the database; the refusals and failed writes leave no file.
#include "house/ExportSipoAdvancesDlg.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/base/CodePages.h"
#include "core/state/SipoFolder.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "house/Owners.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PlantedLink.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The name carries the code typed into edECS and the day as yymmdd, so 20 May 2011 gives 110520.
// It has to change together with FixedToday and the code in FillCodes.
const QString KFileName = QStringLiteral("IPZ_ABCDE12345_110520.txt");

// Each test starts from the same two owners and an empty temporary folder. Most tests then build a
// dialog with NewDialog, fill it with FillCodes, click the export button and look at the last
// message, the dialog result and the files left behind.
class ExportSipoAdvances : public TOwnerTest {
protected:
    // The day the file is written and the collection month proposed from.
    const TFixedToday FixedToday{EncodeDate(2011, 5, 20)};
    QTemporaryDir Folder;
    TOwnerRec Novak, Kovacova;

    void SetUp() override
    {
        // The base part runs first because Flat and Garage, used below, come from it.
        TOwnerTest::SetUp();
        IsSipoUsed = true;
        // The city and the postal code come back in the expected record as "Žilina" and "01001".
        FocGlobals.FocCity = QStringLiteral("Žilina");
        FocGlobals.FocZip = QStringLiteral("01001");
        // The codes and the folder are globals. They start empty so that the values checked after
        // an export can come only from that export.
        DbSettings.Sipo_ECF.clear();
        DbSettings.Sipo_AdvancesECS.clear();
        SipoDir.clear();
        // Ing. Ján Novák joins SIPO in June 2011, his advance rises then;
        // Mária Kováčová pays through SIPO since February.
        Novak = Ownership(::APerson(QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing.")), Flat,
                          QStringLiteral("1234567890"));
        Kovacova = Ownership(::APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária")), Garage,
                             QStringLiteral("2222222222"));
        // Novák's plan is 40 from January and 45,50 from June, while Kováčová's stays at 12,50. In
        // June he therefore counts as a new payer with 45,50 and she as an unchanged one.
        Plan(Novak, 1, 40);
        Plan(Kovacova, 1, 12.5);
        Plan(Novak, 6, 45.5);
        Sipo(Kovacova, 2, true);
        Sipo(Novak, 6, true);
    }
    void TearDown() override
    {
        // SipoDir is a global that outlives the fixture and may name the temporary folder, which
        // is removed along with the fixture.
        SipoDir.clear();
        TOwnerTest::TearDown();
    }

    // Stores an ownership valid from 1 January 2011 and returns the record that came back from
    // storing, whose OwnerId Plan and Sipo need. The leading :: picks the function at namespace
    // scope even if a class member has the same name.
    static TOwnerRec Ownership(const TPersonRec &person, const TRoomRec &room, const QString &sipoNumber)
    {
        TOwnerRec owner;
        owner.PersonId = person.PersonId;
        owner.RoomId = room.RoomId;
        owner.FromDate = EncodeDate(2011, 1, 1);
        owner.SipoNumber = sipoNumber;
        return ::Stored(InsertOwner, owner);
    }
    // The payment holds from the first day of the given month of 2011, until a later plan of the
    // same owner takes over, as Novák's June plan does.
    static void Plan(const TOwnerRec &owner, int month, double payment)
    {
        ::Stored(InsertAdvancePlan, TAdvancePlanRec{-1, owner.OwnerId, EncodeDate(2011, month, 1), payment});
    }
    static void Sipo(const TOwnerRec &owner, int month, bool included)
    {
        ::Stored(InsertSipo, TSipoRec{-1, owner.OwnerId, EncodeDate(2011, month, 1), included});
    }

    // The dialog over the stored lists, as the owners tab opens it.
    std::unique_ptr<TdlgExportSipoAdvances> NewDialog()
    {
        // The lists are read from the database at this moment, so a test that adds owners or SIPO
        // rows must do so before it calls this.
        auto dialog = std::make_unique<TdlgExportSipoAdvances>(StoredEntries(), StoredRooms(), StoredOwners(),
                                                               StoredPersons(), StoredSipos());
        return dialog;
    }
    static std::vector<TEntryRec> StoredEntries() { return Stored(&GetEntries); }
    static std::vector<TRoomRec> StoredRooms() { return Stored(&GetRooms); }

    // Fills in input that the export accepts: 6 characters in the first code, 10 in the second,
    // June 2011 as the month. Tests of bad codes type over these values afterwards. Setting the
    // date also classifies the payers, which may already show a message.
    void FillCodes(TdlgExportSipoAdvances &dialog, const QString &folder)
    {
        Type(dialog.edECF, QStringLiteral("ECF001"));
        Type(dialog.edECS, QStringLiteral("ABCDE12345"));
        Type(dialog.edSipoDir, folder);
        dialog.dtCalcToDate->SetDate(EncodeDate(2011, 6, 1));
    }
    // A missing file and an empty one both give an empty array, so this suits comparison with
    // known content; Files tells whether a file exists at all.
    QByteArray Written(const QString &folder = QString()) const
    {
        QFile file(QDir(folder.isEmpty() ? Folder.path() : folder).filePath(KFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList Files(const QString &folder)
    {
        // Hidden and system entries are listed too, so that a leftover temporary file or a
        // dangling link cannot go unnoticed. Directories are left out, and the names come sorted.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

// The first line holds the code and the day of writing, the last one the number of records and
// their sum, here 1 and 45,50. Between them stands Novák alone, with "0611" for June 2011.
// Kováčová is missing because her advance did not change. The tests compare the text in its
// Windows-1250 bytes.
const QString KExpected = QStringLiteral(
    "\"ECF001\";20.05.2011\r\n"
    "\"IP\";\"ABCDE12345\";\"\";\"0611\";\"Novák\";\"Ján\";\"Ing.\";\"\";\"Žilina\";\"Lipová\";\"12\";\"\";\"007\";"
    "\"01001\";;45,50;\"\";\"\";\"\";\"\";\"\"\r\n"
    "1;45,50\r\n");

} // namespace

TEST_F(ExportSipoAdvances, FromTheOwnersTabWritesTheFileAndKeepsTheSettings)
{
    TfrmOwners tab;
    tab.resize(1000, 700);
    tab.show();
    tab.Activate();
    ASSERT_TRUE(tab.actnExportSipo->isEnabled());
    // The checks inside the handler run only if the dialog opens, so this flag keeps the test from
    // passing when it does not.
    bool ran = false;
    // The handler must be set before the action is triggered, as the dialog is driven from inside
    // that call. It captures locals by reference, which stay alive until then.
    OnNextModal([&](TdlgExportSipoAdvances *dialog) {
        ran = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Exportovať SIPO - zálohy"));
        EXPECT_EQ(dialog->focusWidget(), dialog->btnExportSipo);
        FillCodes(*dialog, Folder.path() + QStringLiteral("/"));
        EXPECT_EQ(dialog->NewPayers.Count->text(), QStringLiteral("1"));
        EXPECT_EQ(dialog->NewPayers.Sum->text(), QStringLiteral("45,50"));
        // Novák's rise from 40 to 45,50 is not counted here: he did not pay through SIPO before
        // June, so he belongs to the new payers.
        EXPECT_EQ(dialog->ChangedPayers.Count->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog->EndedPayers.Count->text(), QStringLiteral("0"));
        // Kováčová's advance did not change: reported only when asked for.
        dialog->chkbxChangeAll->click();
        EXPECT_EQ(dialog->ChangedPayers.Count->text(), QStringLiteral("1"));
        EXPECT_EQ(dialog->ChangedPayers.Sum->text(), QStringLiteral("12,50"));
        EXPECT_EQ(dialog->ChangedPayers.PreviousSum->text(), QStringLiteral("12,50"));
        // The second click takes Kováčová out again; with her in, the file would differ from
        // KExpected.
        dialog->chkbxChangeAll->click();
        SaveScreenshot(*dialog, QStringLiteral("sipo-advances-export.png"));
        dialog->btnExportSipo->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    tab.actnExportSipo->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Informácia"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Exportný súbor pre SIPO bol úspešne vytvorený."));
    EXPECT_EQ(Written(), EncodeWin1250(KExpected));
    // Comparing the whole list also proves that no temporary file stayed beside the export.
    EXPECT_EQ(Files(Folder.path()), QStringList{KFileName});
    // The codes must reach both the database and the settings held in memory, or the two would
    // disagree until the next load.
    EXPECT_EQ(dmDBGlobal->GetSysString(QStringLiteral("Sipo_ECF"), QString()), QStringLiteral("ECF001"));
    EXPECT_EQ(dmDBGlobal->GetSysString(QStringLiteral("Sipo_AdvancesECS"), QString()), QStringLiteral("ABCDE12345"));
    EXPECT_EQ(DbSettings.Sipo_AdvancesECS, QStringLiteral("ABCDE12345"));
    // The folder is kept without its trailing separator.
    EXPECT_EQ(SipoDir, Folder.path());
}

TEST_F(ExportSipoAdvances, RefusedInputWritesNothing)
{
    // The first code has the right length but small letters, the second is one character short.
    // The third and fourth cases repeat one input to check two parts of the same message: the name
    // of the field and the required length.
    const struct {
        const char *ecf;
        const char *ecs;
        bool folderExists;
        QString message;
    } cases[] = {
        {"ecf001", "ABCDE12345", true, QStringLiteral("<EČF>")},
        {"ECF01", "ABCDE12345", true, QStringLiteral("Zadajte 6 znakov.")},
        {"ECF001", "ABCDE1234", true, QStringLiteral("<EČS pre zálohy>")},
        {"ECF001", "ABCDE1234", true, QStringLiteral("Zadajte 10 znakov.")},
        {"ECF001", "ABCDE12345", false, QStringLiteral("Zadaný adresár nie je dostupný.   ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto dialog = NewDialog();
        FillCodes(*dialog, c.folderExists ? Folder.path() : Folder.filePath(QStringLiteral("missing")));
        Type(dialog->edECF, QString::fromLatin1(c.ecf));
        Type(dialog->edECS, QString::fromLatin1(c.ecs));
        // Messages shown while the dialog was being filled are dropped, so the last one belongs to
        // the click.
        Messages.clear();
        dialog->btnExportSipo->click();
        EXPECT_TRUE(LastMessage().Text.contains(c.message));
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(Files(Folder.path()).isEmpty());
    }
}

TEST_F(ExportSipoAdvances, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    QFile old(Folder.filePath(KFileName));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The order matters: after No the old content must still be there for the second round, which
    // then replaces it.
    for (const TMsgResult answer : {TMsgResult::No, TMsgResult::Yes}) {
        Answer = answer;
        auto dialog = NewDialog();
        FillCodes(*dialog, Folder.path());
        Messages.clear();
        dialog->btnExportSipo->click();
        ASSERT_FALSE(Messages.empty());
        // The question is looked for at the front because a successful export adds its own message
        // after it.
        EXPECT_EQ(Messages.front().Caption, QStringLiteral("Potvrdenie"));
        EXPECT_EQ(Written(), answer == TMsgResult::Yes ? EncodeWin1250(KExpected) : QByteArray("old"));
        EXPECT_EQ(dialog->result() == QDialog::Accepted, answer == TMsgResult::Yes);
    }
}

// A folder of the file's name in the chosen folder: no question of
// replacing a file, the error tells the folder and of no original file.
TEST_F(ExportSipoAdvances, AFolderOfTheFilesNameIsToldAsAFolder)
{
    ASSERT_TRUE(QDir().mkdir(Folder.filePath(KFileName)));
    auto dialog = NewDialog();
    FillCodes(*dialog, Folder.path());
    Messages.clear();
    dialog->btnExportSipo->click();
    // Exactly one message means that no question about replacing came before the error.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Chyba"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Exportný súbor sa nepodarilo zapísať:   \r\n\n    ") +
                                    QDir::toNativeSeparators(Folder.filePath(KFileName)) +
                                    QStringLiteral("\r\n\nPod týmto názvom je adresár, nie súbor."));
    EXPECT_TRUE(QFileInfo(Folder.filePath(KFileName)).isDir());
    // Files skips directories, so the folder itself does not count and an empty list means that
    // nothing was written beside it.
    EXPECT_TRUE(Files(Folder.path()).isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(ExportSipoAdvances, AFailedWriteShowsTheErrorAndLeavesNoFile)
{
    auto dialog = NewDialog();
    FillCodes(*dialog, Folder.path());
    // The fault is set on this dialog alone and makes its write fail as on a full disk, without
    // filling a real one.
    dialog->WriteFault = FullDiskFault();
    dialog->btnExportSipo->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(LastMessage().Text.endsWith(QStringLiteral("Na disku nie je dostatok miesta.")))
        << LastMessage().Text.toStdString();
    EXPECT_TRUE(Files(Folder.path()).isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

// An export killed on the way left its temporary file (of this version's
// names or of an older one's); the next export into the folder removes it.
// A temporary file that a killed export left hours ago goes at the next
// export; one of a minute ago stays, as an export of another instance may
// still be writing it.
TEST_F(ExportSipoAdvances, TheNextExportRemovesAStaleTemporaryFile)
{
    // This file has the oldest day in its name but the newest modification time, so the test shows
    // that age is judged by the file time and not by the name.
    const QString recent = QStringLiteral("IPZ_ABCDE12345_110517.txt.tmp");
    for (const QString &stale : {QStringLiteral("IPZ_ABCDE12345_110519.txt.tmp"),
                                 QStringLiteral("IPZ_ABCDE12345_110518.txt.tmp.aB3xY9"), recent}) {
        QFile file(Folder.filePath(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, 'x'));
        // The data must be on its way to the file before the time is set, since a later write
        // would move the modification time back to now.
        ASSERT_TRUE(file.flush());
        const int ago = stale == recent ? 60 : 2 * 3600;
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ago), QFileDevice::FileModificationTime));
    }
    auto dialog = NewDialog();
    FillCodes(*dialog, Folder.path());
    dialog->btnExportSipo->click();
    EXPECT_EQ(Files(Folder.path()), (QStringList{recent, KFileName}));
}

// A symbolic link planted beside the file under the name a temporary file
// could have, to a file or to none yet, is neither written through nor put
// in place of the file, a new one or one that is replaced.
TEST_F(ExportSipoAdvances, APlantedLinkIsNeitherWrittenThroughNorPutInPlace)
{
    const QString target = Folder.filePath(KFileName);
    // Agrees to the question that the replacing rounds bring up.
    Answer = TMsgResult::Yes;
    for (const auto points : {TPlantedLink::TPoints::ToAFile, TPlantedLink::TPoints::Nowhere}) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(points == TPlantedLink::TPoints::Nowhere ? "to no file" : "to a file") +
                         (replacing ? ", replacing" : ", new"));
            // The inner block closes the old file, and so writes out its content, before the link
            // is planted and the export starts.
            if (replacing) {
                QFile old(target);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            const TPlantedLink planted(target, points);
            auto dialog = NewDialog();
            FillCodes(*dialog, Folder.path());
            dialog->btnExportSipo->click();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(Written(), EncodeWin1250(KExpected));
            planted.ExpectUntouched();
            // Each round has to begin without the exported file, or the next "new" round would
            // turn into a replacing one.
            QFile::remove(target);
        }
    }
}

TEST_F(ExportSipoAdvances, AReadOnlyFolderShowsTheErrorAndLeavesNoFile)
{
    const QString folder = Folder.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The root user writes into any folder: a read-only file system stops it.
    const bool mounted =
        ::geteuid() == 0 && ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
    if (!mounted)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    auto dialog = NewDialog();
    FillCodes(*dialog, folder);
    dialog->btnExportSipo->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(LastMessage().Text.endsWith(QStringLiteral("Do adresára nie je možné zapisovať.")))
        << LastMessage().Text.toStdString();
    EXPECT_TRUE(Files(folder).isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // The folder must be unmounted or made writable again so that the temporary directory around
    // it can be removed.
    if (mounted)
        ::umount(folder.toLocal8Bit().constData());
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ExportSipoAdvances, AStoppedClassificationDisablesTheExport)
{
    // A second owner of the flat joins SIPO in June without any plan.
    TOwnerRec late = Ownership(::APerson(QStringLiteral("Neskorá")), Flat, QStringLiteral("3333333333"));
    // With a June SIPO row but no plan there is no advance to export for her, which stops the
    // classification for June.
    Sipo(late, 6, true);
    auto dialog = NewDialog();
    FillCodes(*dialog, Folder.path());
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(LastMessage().Text.endsWith(QStringLiteral("Byt 007 - Neskorá")));
    EXPECT_FALSE(dialog->btnExportSipo->isEnabled());
    // Another month classifies again.
    dialog->dtCalcToDate->SetDate(EncodeDate(2011, 5, 1));
    // In May she is not yet in SIPO, so the missing plan no longer matters and the button comes
    // back.
    EXPECT_TRUE(dialog->btnExportSipo->isEnabled());
}

TEST_F(ExportSipoAdvances, ANameThatWouldBreakTheFileStopsTheExport)
{
    // The name is changed only in the list handed to the dialog; the database keeps the original.
    // A semicolon separates the fields of the export file, and Novák is the one payer who would be
    // written in June.
    auto persons = StoredPersons();
    for (TPersonRec &person : persons)
        if (person.PersonId == Novak.PersonId)
            person.LastName = QStringLiteral("Novák; st.");
    TdlgExportSipoAdvances dialog(StoredEntries(), StoredRooms(), StoredOwners(), persons, StoredSipos());
    FillCodes(dialog, Folder.path());
    dialog.btnExportSipo->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(LastMessage().Text.endsWith(QStringLiteral("Byt 007 - Novák; st.")));
    EXPECT_TRUE(Files(Folder.path()).isEmpty());
}

TEST_F(ExportSipoAdvances, StoredCodesLongerThanTheirEditsAreShownWholeAndNeverCut)
{
    // Seven characters, one more than the code may have, set before the dialog is built because it
    // takes its initial text from the settings.
    DbSettings.Sipo_ECF = QStringLiteral("ECF0012");
    auto dialog = NewDialog();
    EXPECT_EQ(dialog->edECF->text(), QStringLiteral("ECF0012"));
    // FillCodes is not used here, as it would type over the long code that the test is about.
    Type(dialog->edECS, QStringLiteral("ABCDE12345"));
    Type(dialog->edSipoDir, Folder.path());
    dialog->btnExportSipo->click();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte 6 znakov.")));
    // The refused export must leave the stored code as it was, neither shortened to six characters
    // nor cleared.
    EXPECT_EQ(DbSettings.Sipo_ECF, QStringLiteral("ECF0012"));
    EXPECT_TRUE(Files(Folder.path()).isEmpty());
}
