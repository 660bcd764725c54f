// The owners import dialog driven as a user drives it, from the owners tab
// and on its own: the file named, the import pressed, the question
// answered; the database checked after each step. Malformed files give
// their messages and change nothing; hundreds of damaged copies of a good
// file are each imported whole or refused.
#include "house/ImportOwnersCsvDlg.h"
#include "DamagedFiles.h"
#include "OwnersImportFixture.h"
#include "house/Owners.h"
#include "house/OwnersCsvFile.h"
#include "tests/support/ImportDialogTest.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

class ImportOwnersCsvDialog : public TImportDialogTest<TOwnersImportTest, TdlgImportOwnersCSV> {
protected:
    // The good file of the damaged and refused copies.
    static QStringList DamagedLines()
    {
        return {
            KHeader,
            QStringLiteral("Lipová 12;007;01.03.2010;31.12.2010;7;Novák;Ján;Ing.;;;;;"),
            QStringLiteral("\"Lipová 12\";1;15.01.2011;;101;\"Kováčová; rod. Malá\";Mária;;Peter Kováč;Hlavná;12;"
                           "Košice;04001"),
            QStringLiteral("Lipová 12;007;01.01.2011;;77;Žitný;Ľubomír;;;;;;"),
            QStringLiteral("Ďumbierska 7;2;01.01.2011;;5;Horváth;Juraj;;;;;;"),
        };
    }
    // Back to a house without owners (persons stay, as they always do).
    static void ClearOwners()
    {
        TTransaction tx;
        tx.StartTransaction();
        for (const TInmateRec &inmate : StoredInmates())
            DeleteInmate(&tx, inmate);
        for (const TOwnerRec &owner : StoredOwners())
            DeleteOwner(&tx, owner);
        tx.Commit();
    }
};

} // namespace

TEST_F(ImportOwnersCsvDialog, TheOwnersAreImportedAfterYesAndOnlyThen)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Import vlastníkov"));
    auto *group = Dialog->findChild<QGroupBox *>(QStringLiteral("grpbxFile"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Súbor s vlastníkmi"));
    EXPECT_EQ(Dialog->lbFileName->text(), QStringLiteral("Súbor na importovanie"));
    EXPECT_EQ(Dialog->cboxFormat->currentText(), QStringLiteral("CSV"));
    EXPECT_EQ(Dialog->btnImport->text(), QStringLiteral("Importovať"));
    EXPECT_EQ(Dialog->btnClose->text(), QStringLiteral("Zavrieť"));
    EXPECT_TRUE(Dialog->btnImport->isDefault());
    EXPECT_TRUE(Dialog->edFileName->text().isEmpty());
    const QString path = WriteFile(FileOf(SampleLines()));

    // No: nothing stays, the dialog stays open for another file.
    Answer = TMsgResult::No;
    std::vector<TMessageRequest> shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    2 vlastníci\r\n\n"
                                            "Vynechané riadky súboru:\r\n"
                                            "    1 riadok so vchodom, ktorý v tomto dome nie je\r\n"
                                            "    1 riadok s priestorom, ktorý v uvedenom vchode nie je"));
    EXPECT_TRUE(Snapshot().isEmpty());
    EXPECT_TRUE(Dialog->isVisible());

    // Pressed again and Yes: the file is read again and committed.
    Answer = TMsgResult::Yes;
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(StoredOwners().size(), 2u);
    EXPECT_EQ(StoredInmates().size(), 2u);
    EXPECT_EQ(StoredPersons().size(), 2u);

    // The next import offers the same file; importing it again adds nothing.
    Open();
    EXPECT_EQ(Dialog->edFileName->text(), path);
    const QStringList once = Snapshot();
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[0].Text,
              FormatMessage(QStringLiteral("Riadok 2: Vlastník Ing. Ján Novák priestoru Lipová 12 - Byt 007 od "
                                           "01.03.2010 už je zaevidovaný.")));
    EXPECT_EQ(Snapshot(), once);
    EXPECT_TRUE(Dialog->isVisible());
}

// Two co-owners of a flat from the same day are imported, as the owners tab
// stores them.
TEST_F(ImportOwnersCsvDialog, CoOwnersOfAFlatFromTheSameDayAreImported)
{
    Open();
    Answer = TMsgResult::Yes;
    const std::vector<TMessageRequest> shown =
        ImportFile(WriteFile(FileOf({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;"),
                                     QStringLiteral("Lipová 12;007;01.03.2010;;7;Nováková;Eva;;;;;;")})));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    2 vlastníci"));
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    const std::vector<TOwnerRec> owners = StoredOwners();
    ASSERT_EQ(owners.size(), 2u);
    for (const TOwnerRec &owner : owners) {
        EXPECT_EQ(owner.RoomId, Flat.RoomId);
        EXPECT_EQ(owner.FromDate, EncodeDate(2010, 3, 1));
    }
    EXPECT_EQ(StoredInmates().size(), 2u);
}

TEST_F(ImportOwnersCsvDialog, RefusedFilesShowTheirMessageAndChangeNothing)
{
    Open();
    const QString line = QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;");
    const struct {
        const char *What;
        QByteArray Bytes; // empty: the path is the one given
        QString Path;
        QString Caption;
        QString Text;
    } cases[] = {
        {"no file name",
         {},
         QStringLiteral("   "),
         QStringLiteral("Upozornenie"),
         QStringLiteral("Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nZadajte nejaký údaj.   ")},
        {"no such file",
         {},
         Folder.filePath(QStringLiteral("missing.csv")),
         QStringLiteral("Upozornenie"),
         QStringLiteral(
             "Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nNepodarilo sa nájsť zadaný súbor.   ")},
        {"a folder",
         {},
         Folder.path(),
         QStringLiteral("Upozornenie"),
         QStringLiteral(
             "Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nNepodarilo sa nájsť zadaný súbor.   ")},
        {"an empty file", QByteArray(""), QStringLiteral("empty.csv"), QStringLiteral("Import ukončený"),
         QStringLiteral("V zadanom súbore nie je žiadny vlastník z tohto domu.   ")},
        {"only unknown entrances",
         FileOf({KHeader, QStringLiteral("Lipová 99;007;01.03.2010;;7;Novák"),
                 QStringLiteral("Hlavná 1;1;01.03.2010;;1;Kováč")}),
         QStringLiteral("unknown.csv"), QStringLiteral("Import ukončený"),
         QStringLiteral("V zadanom súbore nie je žiadny vlastník z tohto domu.   ")},
        {"another header", FileOf({QStringLiteral("Vchod;Priestor;Od"), line}), QStringLiteral("header.csv"),
         QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Prvý riadok súboru musí mať formát:   EntryName;Room;FromDate;ToDate;"
                                      "VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP"))},
        {"a day of 8 characters", FileOf({KHeader, QStringLiteral("Lipová 12;007;1.1.2010;;7;Novák;;;;;;;")}),
         QStringLiteral("date.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, FromDate: Zadajte dátum v tvare DD.MM.RRRR."))},
        {"an empty line", FileOf({KHeader, line, QString(), QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč;;;;;;;")}),
         QStringLiteral("gap.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3, EntryName: Zadajte nejaký údaj."))},
        {"UTF-8 with a letter the database lacks",
         (KHeader + QStringLiteral("\r\n") + line + QStringLiteral("\r\nLipová 12;008;01.03.2010;;8;Жук\r\n")).toUtf8(),
         QStringLiteral("utf8.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral(
             "Riadok 3, LastName: Pole obsahuje znak „Ж“ (U+0416), ktorý nie je v kódovaní Windows-1250."))},
        {"an owner cut short", FileOf({KHeader, line, QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč")}),
         QStringLiteral("cut.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3, FirstName: Pole chýba, riadok má menej polí ako hlavička súboru."))},
        {"a name in UTF-8 beside Windows-1250 letters",
         FileOf({KHeader, line}) + EncodeWin1250(QStringLiteral("Lipová 12;1;01.01.2011;;1;")) +
             QStringLiteral("Ďurčo").toUtf8() + EncodeWin1250(QStringLiteral(";Ján;;;;;;\r\n")),
         QStringLiteral("mixed.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3: Riadok mieša text v kódovaní UTF-8 a Windows-1250. Uložte celý "
                                      "súbor v jednom kódovaní (UTF-8 alebo Windows-1250)."))},
        {"a tab in a name", FileOf({KHeader, QStringLiteral("Lipová 99;007;01.03.2010;;7;Novák\tJán")}),
         QStringLiteral("tab.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, LastName: Pole obsahuje riadiaci znak s kódom 9."))},
        {"the last day before the first",
         FileOf({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;31.12.2009;7;Novák;;;;;;;")}),
         QStringLiteral("span.csv"), QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, ToDate: Zadajte obdobie od 03/2010"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = c.Bytes.isNull() ? c.Path : WriteFile(c.Bytes, c.Path);
        const std::vector<TMessageRequest> shown = ImportFile(path);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Caption, c.Caption);
        EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
        EXPECT_EQ(shown[0].Text, c.Text);
        EXPECT_TRUE(Snapshot().isEmpty());
        EXPECT_TRUE(Dialog->isVisible());
    }
}

// A database error while writing refuses the file in Slovak under the
// import's caption, the database's explanation as the detail; nothing of
// the file stays.
TEST_F(ImportOwnersCsvDialog, ADatabaseErrorShowsItsExplanation)
{
    Db->Exec({QStringLiteral("create exception EX_TEST_NO_INMATES 'Užívatelia sa teraz nedajú zapísať.'"),
              QStringLiteral("create trigger TEST_NO_INMATES for Inmates active before insert "
                             "as begin exception EX_TEST_NO_INMATES; end")});
    Open();
    const std::vector<TMessageRequest> shown = ImportFile(WriteFile(FileOf(SampleLines())));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
    EXPECT_TRUE(shown[0].Text.startsWith(QStringLiteral("Súbor nezodpovedá zadanému formátu.   \r\n\n")))
        << shown[0].Text.toStdString();
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("Pri práci s databázou nastala chyba.")))
        << shown[0].Text.toStdString();
    EXPECT_TRUE(shown[0].Detail.contains(QStringLiteral("Užívatelia sa teraz nedajú zapísať.")))
        << shown[0].Detail.toStdString();
    EXPECT_TRUE(Snapshot().isEmpty());
    EXPECT_TRUE(Dialog->isVisible());
}

// A file that ends inside its last line may have been cut off there: the
// import asks, "Nie" imports nothing and "Áno" imports the file whole.
TEST_F(ImportOwnersCsvDialog, AFileEndingInsideItsLastLineIsImportedOnlyAfterYes)
{
    Open();
    const QStringList lines = {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;Ing.;;;;;"),
                               QStringLiteral("Lipová 12;1;15.01.2011;31.12.2011;101;Kováčová;Mária;;;Hlavná;12;"
                                              "Košice;04001")};
    const QString path = WriteFile(FileOf(lines).chopped(2));
    const std::vector<TMessageRequest> shown =
        ImportAnsweringNoThenYes([&] { return ImportFile(path); }, {3, lines.last()}, [] { return Snapshot(); });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].Text.endsWith(QStringLiteral("2 vlastníci"))) << shown[1].Text.toStdString();
    ASSERT_EQ(StoredOwners().size(), 2u);
    const std::vector<TPersonRec> persons = StoredPersons();
    const bool whole = std::any_of(persons.begin(), persons.end(), [](const TPersonRec &p) {
        return p.LastName == QStringLiteral("Kováčová") && p.City == QStringLiteral("Košice") &&
               p.ZIP == QStringLiteral("04001");
    });
    EXPECT_TRUE(whole);
}

// Damaged copies of a good file: cut short at every byte, bytes changed,
// lines doubled, huge lines, UTF-8 instead of Windows-1250, separators
// lost. Each is imported whole (every line of the house an owner; asked
// about first when it ends inside its last line) or refused with a message
// and nothing stored. A copy cut short never stores an owner cut short:
// only the last field of a last line without its end may be cut.
TEST_F(ImportOwnersCsvDialog, DamagedFilesAreImportedWholeOrRefused)
{
    const QStringList lines = DamagedLines();
    const QByteArray good = FileOf(lines);
    const std::vector<QByteArray> damaged = DamagedCopies(lines, 20110301, KWin1250Form, 1);
    ASSERT_GE(damaged.size(), 500u);
    // The persons of the good file's lines.
    std::vector<TPersonRec> goodPersons;
    TOwnersCsvFile goodFile;
    QString goodReason;
    ASSERT_TRUE(ReadOwnersCsv(good, goodFile, goodReason)) << goodReason.toStdString();
    for (const TOwnersCsvLine &line : goodFile.Lines) {
        TOwnersCsvOwner owner;
        ASSERT_TRUE(ReadOwnersCsvOwner(line, owner, goodReason)) << goodReason.toStdString();
        goodPersons.push_back(owner.Person);
    }

    int imported = 0, refused = 0, empty = 0, asked = 0;
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray &bytes = damaged[i];
        TOwnersCsvFile file;
        QString reason;
        const bool readable = ReadOwnersCsv(bytes, file, reason);
        if (readable) {
            EXPECT_EQ(file.Unended.Number > 0, EndsInsideLine(bytes));
        }
        const QString path = WriteFile(bytes);
        const QStringList before = Snapshot();
        const size_t ownersBefore = StoredOwners().size();
        std::set<int32_t> personsBefore;
        for (const TPersonRec &person : StoredPersons())
            personsBefore.insert(person.PersonId);
        Open();
        const std::vector<TMessageRequest> shown =
            AfterUnendedLineQuestion(ImportFile(path), readable ? file.Unended : TUnendedLine{});
        ASSERT_EQ(shown.size(), 1u);
        if (Dialog->result() == QDialog::Accepted) {
            // Whole: every line of an entrance and a room of the house an
            // owner with the owner's inmate row.
            ++imported;
            asked += file.Unended.Number > 0;
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
            ASSERT_TRUE(readable) << reason.toStdString();
            const QString count = QRegularExpression(QStringLiteral("(\\d+) vlastní")).match(shown[0].Text).captured(1);
            ASSERT_FALSE(count.isEmpty()) << shown[0].Text.toStdString();
            EXPECT_EQ(StoredOwners().size() - ownersBefore, static_cast<size_t>(count.toInt()));
            EXPECT_EQ(StoredInmates().size(), StoredOwners().size());
            EXPECT_LE(static_cast<size_t>(count.toInt()), file.Lines.size());
            if (good.startsWith(bytes)) {
                for (const TPersonRec &p : StoredPersons()) {
                    if (personsBefore.count(p.PersonId) > 0)
                        continue;
                    const bool ofTheGoodFile =
                        std::any_of(goodPersons.begin(), goodPersons.end(), [&](const TPersonRec &g) {
                            return g.LastName == p.LastName && g.FirstName == p.FirstName && g.Title == p.Title &&
                                   g.Proxy == p.Proxy && g.Street == p.Street && g.StreetNr == p.StreetNr &&
                                   g.City == p.City &&
                                   (g.ZIP == p.ZIP || (file.Unended.Number > 0 && g.ZIP.startsWith(p.ZIP)));
                        });
                    EXPECT_TRUE(ofTheGoodFile) << p.LastName.toStdString() << "|" << p.FirstName.toStdString();
                }
            }
            ClearOwners();
        } else {
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený")) << shown[0].Text.toStdString();
            EXPECT_FALSE(shown[0].Text.trimmed().isEmpty());
            if (shown[0].Text.startsWith(QStringLiteral("V zadanom súbore")))
                ++empty;
            else
                ++refused;
            EXPECT_EQ(Snapshot(), before);
        }
    }
    RecordProperty("imported", imported);
    RecordProperty("refused", refused);
    RecordProperty("empty", empty);
    RecordProperty("asked", asked);
    EXPECT_GT(imported, 10);
    EXPECT_GT(refused, 100);
    EXPECT_GT(asked, 0);
}

// A DEL in a line (an owner's last name too), a line saved in the other
// encoding, a byte that is no UTF-8 in a UTF-8 file: refused for it, in
// either encoding of the file; never read in Windows-1250 with the owners
// of the garbled entrances left out.
TEST_F(ImportOwnersCsvDialog, ControlCharactersAndMixedEncodingsAreRefused)
{
    const std::vector<QByteArray> copies = RefusedCopiesInEitherEncoding(DamagedLines());
    ASSERT_GE(copies.size(), 20u);
    ExpectEachRefusedForItsText(copies, [] { return Snapshot(); });
}

// The owners tab offers the import in its pop-up menu while the year is
// open and nothing is being edited, and shows the imported owners.
TEST_F(ImportOwnersCsvDialog, TheOwnersTabOffersTheImportAndShowsWhatItAdded)
{
    const QString path = WriteFile(FileOf(SampleLines()));
    TfrmOwners tab;
    tab.show();
    tab.Activate();
    EXPECT_TRUE(tab.actnImportOwnersCSV->isEnabled());
    EXPECT_TRUE(tab.popupVst->actions().contains(tab.actnImportOwnersCSV));
    IsLockedYear = true;
    tab.UpdateControls();
    EXPECT_FALSE(tab.actnImportOwnersCSV->isEnabled());
    IsLockedYear = false;
    tab.vst->Select(tab.vst->FindNode(nkRoom, Flat.RoomId));
    tab.actnNew->trigger();
    EXPECT_FALSE(tab.actnImportOwnersCSV->isEnabled());
    tab.btnCancel->click();
    EXPECT_TRUE(tab.actnImportOwnersCSV->isEnabled());

    OnNextModal([&](TdlgImportOwnersCSV *import) {
        import->edFileName->setText(path);
        import->btnImport->click();
    });
    tab.actnImportOwnersCSV->trigger();
    ASSERT_EQ(StoredOwners().size(), 2u);
    QStringList rows;
    for (TTreeNode node = tab.vst->First(); node != NoNode; node = tab.vst->Next(node))
        rows << tab.vst->Text(node, 0);
    EXPECT_TRUE(rows.contains(QStringLiteral("Ing. Ján Novák")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Mária Kováčová; rod. Malá")));
}
