// The rooms import dialog driven as a user drives it: the file named, the
// import pressed, the question answered; the database checked after each
// step. Malformed files give their messages and change nothing; hundreds of
// damaged copies of a good file are each imported whole or refused.
#include "house/ImportRoomsCsvDlg.h"
#include "DamagedFiles.h"
#include "RoomsImportFixture.h"
#include "core/base/CodePages.h"
#include "house/RoomsCsvFile.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ImportDialogTest.h"
#include "tests/support/ModalDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class ImportRoomsCsvDialog : public TImportDialogTest<TRoomsImportTest, TdlgImportRoomsCSV> {
protected:
    // The good file of the damaged and refused copies.
    static QStringList DamagedLines()
    {
        return {
            KHeader + QStringLiteral(";Celková plocha [m2] 2;\"Počet; izieb [ks] 0\""),
            QStringLiteral("\"Hlavná 12; vchod A\";0;1;0;01.01.2011;62,40;3"),
            QStringLiteral("\"Hlavná 12; vchod A\";1;1;-1;01.01.2011;;"),
            QStringLiteral("Ďumbierska 7;0;2;1;01.02.2011;58,1;2"),
            QStringLiteral("Ďumbierska 7;3;G5;-2;01/03/2011;12;"),
            QStringLiteral("Žitná 3;2;101;0;01.01.2011;140,55;"),
        };
    }
    static int RoomCount()
    {
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        return static_cast<int>(rooms.size());
    }
    static int ValueCount()
    {
        std::vector<TMeasurementRec> values;
        GetMeasurements(&values);
        return static_cast<int>(values.size());
    }
    // Back to an empty house: the entrances with their rooms, and the types.
    static void ClearHouse()
    {
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        TTransaction tx;
        tx.StartTransaction();
        DeleteAllEntries(&tx);
        for (const TMeasureTypeRec &type : types)
            if (type.Category == mcRoomParameter) {
                DeleteMeasuresOfType(&tx, type.MeasureTypeId);
                DeleteMeasureType(&tx, type);
            }
        tx.Commit();
    }
};

} // namespace

TEST_F(ImportRoomsCsvDialog, TheSampleIsImportedAfterYesAndOnlyThen)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Import štruktúry domu"));
    EXPECT_EQ(Dialog->lbFileName->text(), QStringLiteral("Súbor na importovanie"));
    EXPECT_EQ(Dialog->cboxFormat->currentText(), QStringLiteral("CSV"));
    EXPECT_TRUE(Dialog->btnImport->isDefault());
    EXPECT_TRUE(Dialog->edFileName->text().isEmpty());
    const QString path = WriteFile(FileOf(SampleLines()));
    const QStringList before = Snapshot();

    // No: everything rolled back, the dialog stays.
    Answer = TMsgResult::No;
    std::vector<TMessageRequest> shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
    EXPECT_EQ(shown[0].Text,
              QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    2 vchody\r\n    4 priestory"));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Dialog->isVisible());

    // Pressed again and Yes: the file is read again and committed.
    Answer = TMsgResult::Yes;
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(RoomCount(), 4);
    EXPECT_EQ(ValueCount(), 3);
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    EXPECT_EQ(entries.size(), 2u);

    // The next import offers the same file.
    Open();
    EXPECT_EQ(Dialog->edFileName->text(), path);
    // Importing it again finds its rooms there.
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[0].Text, FormatMessage(QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje:"
                                                          "    \r\n\n    Vchod 1 - 1")));
    EXPECT_EQ(RoomCount(), 4);
}

TEST_F(ImportRoomsCsvDialog, AltDownInTheFileNameOpensTheFileChooser)
{
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get(), KBusyMachineWaitMs));
    EXPECT_TRUE(Dialog->edFileName->hasFocus());
    QString filter;
    // The chooser of a file to open, which the import gives no caption.
    OnNextModal(
        [&filter](QFileDialog *chooser) {
            filter = chooser->nameFilters().join(QLatin1Char('|'));
            chooser->reject();
        },
        [](const QFileDialog &chooser) {
            return chooser.acceptMode() == QFileDialog::AcceptOpen && chooser.fileMode() == QFileDialog::ExistingFile;
        });
    QTest::keyClick(Dialog->edFileName, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(filter, QStringLiteral("Súbory CSV (*.csv)|Všetky súbory (*.*)"));
    EXPECT_TRUE(Dialog->edFileName->text().isEmpty());
}

TEST_F(ImportRoomsCsvDialog, RefusedFilesShowTheirMessageAndChangeNothing)
{
    Open();
    const QString noRooms = WriteFile(FileOf({KHeader + QStringLiteral(";Plocha [m2] 2")}), QStringLiteral("a.csv"));
    const QString badDate =
        WriteFile(FileOf({KHeader, QStringLiteral("Vchod 1;0;1;0;31.02.2008")}), QStringLiteral("b.csv"));
    const QString point =
        WriteFile(FileOf({KHeader + QStringLiteral(";Plocha [m2] 2"), QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40"),
                          QStringLiteral("Vchod 1;0;2;0;01.01.2008;62.40")}),
                  QStringLiteral("c.csv"));
    const QString utf8 = WriteFile(
        (SampleLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\nHlavná Ж;0;1;0;01.01.2008;")).toUtf8(),
        QStringLiteral("d.csv"));
    const QString header = WriteFile(FileOf({QStringLiteral("Vchod;Typ;Číslo")}), QStringLiteral("e.csv"));
    const QString cutHeader =
        WriteFile(FileOf({KHeader + QStringLiteral(";Celková plocha [m2] 2")}).left(KHeader.size() + 16),
                  QStringLiteral("j.csv"));
    const QString meter = WriteFile(FileOf({KHeader + QStringLiteral(";Vodomer [m3] 3")}), QStringLiteral("f.csv"));
    const QString nul = WriteFile(FileOf({KHeader, QStringLiteral("Vchod 1;0;1;0;01.01.2008"),
                                          QStringLiteral("Vchod 1;0;2") + QChar(0) + QStringLiteral(";0;01.01.2008")}),
                                  QStringLiteral("g.csv"));
    const QString floor =
        WriteFile(FileOf({KHeader, QStringLiteral("Vchod 1;0;1;30;01.01.2008")}), QStringLiteral("h.csv"));
    const QString cut =
        WriteFile(FileOf({KHeader + QStringLiteral(";Plocha [m2] 2"), QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40"),
                          QStringLiteral("Vchod 1;0;2;0;01.01.2008")}),
                  QStringLiteral("i.csv"));
    AType(QStringLiteral("Vodomer"), mcMeter);
    const struct {
        const char *What;
        QString Path;
        QString Caption;
        QString Text;
    } cases[] = {
        {"no file name", QStringLiteral("   "), QStringLiteral("Upozornenie"),
         QStringLiteral("Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nZadajte nejaký údaj.   ")},
        {"no such file", Folder.filePath(QStringLiteral("missing.csv")), QStringLiteral("Upozornenie"),
         QStringLiteral(
             "Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nNepodarilo sa nájsť zadaný súbor.   ")},
        {"a folder", Folder.path(), QStringLiteral("Upozornenie"),
         QStringLiteral(
             "Chybná hodnota v políčku:  <Súbor na importovanie>   \r\n\nNepodarilo sa nájsť zadaný súbor.   ")},
        {"no rooms", noRooms, QStringLiteral("Import ukončený"),
         QStringLiteral("V zadanom súbore nie je žiadny vchod ani priestor z tohto domu.   ")},
        {"no such day", badDate, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, FromDate: Dátum 31.02.2008 neexistuje."))},
        {"a decimal point", point, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3, Plocha: Zadajte číslo s desatinnou čiarkou."))},
        {"UTF-8 with a letter the database lacks", utf8, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok %1, EntryName: Pole obsahuje znak „Ж“ (U+0416), ktorý nie je v kódovaní "
                                      "Windows-1250.")
                           .arg(SampleLines().size() + 1))},
        {"another header", header, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 1, EntryName: Prvý riadok súboru musí mať formát:   "
                                      "EntryName;RoomType;Number;Floor;FromDate {;Parameter [MJ] PočetDesMiest}"))},
        {"a file cut inside its header", cutHeader, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 1, 6. pole: Súbor končí uprostred hlavičky, mohol byť orezaný."))},
        {"a meter type", meter, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Názov parametra priestoru \"Vodomer\" má už typ merača."))},
        {"a NUL byte", nul, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3, Number: Pole obsahuje riadiaci znak s kódom 0."))},
        {"a floor the rooms tab has not", floor, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, Floor: Zadajte celé číslo od -5 do 25."))},
        {"a room cut short", cut, QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 3, Plocha: Pole chýba, riadok má menej polí ako hlavička súboru."))},
    };
    const QStringList before = Snapshot();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TMessageRequest> shown = ImportFile(c.Path);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Caption, c.Caption);
        EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
        EXPECT_EQ(shown[0].Text, c.Text) << shown[0].Text.toStdString();
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(Dialog->isVisible());
    }
}

// A file that ends inside its last line may have been cut off there: the
// import asks, "Nie" imports nothing and "Áno" imports the file whole.
TEST_F(ImportRoomsCsvDialog, AFileEndingInsideItsLastLineIsImportedOnlyAfterYes)
{
    Open();
    const QStringList lines = SampleLines();
    const QString path = WriteFile(FileOf(lines).chopped(2));
    ImportAnsweringNoThenYes([&] { return ImportFile(path); }, {static_cast<int>(lines.size()), lines.last()},
                             [] { return Snapshot(); });
    EXPECT_EQ(RoomCount(), 4);
    EXPECT_EQ(ValueCount(), 3);
}

// Damaged copies of a good file: cut short at every byte, bytes changed,
// lines doubled, huge lines, UTF-8 instead of Windows-1250, separators
// lost. Each is imported whole (every line a room, every value stored;
// asked about first when it ends inside its last line) or refused with a
// message and nothing stored. A copy cut short never stores a room cut
// short: only the last field of a last line without its end may be cut.
TEST_F(ImportRoomsCsvDialog, DamagedFilesAreImportedWholeOrRefused)
{
    const QStringList lines = DamagedLines();
    const QByteArray good = FileOf(lines);
    const std::vector<QByteArray> damaged = DamagedCopies(lines, 20110101, KWin1250Form, 1);
    ASSERT_GE(damaged.size(), 400u);
    TRoomsCsvFile goodFile;
    QString goodReason;
    ASSERT_TRUE(ReadRoomsCsv(good, goodFile, goodReason)) << goodReason.toStdString();

    int imported = 0, refused = 0, asked = 0;
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray &bytes = damaged[i];
        TRoomsCsvFile file;
        QString reason;
        const bool readable = ReadRoomsCsv(bytes, file, reason);
        if (readable) {
            EXPECT_EQ(file.Unended.Number > 0, EndsInsideLine(bytes));
        }
        const QString path = WriteFile(bytes);
        const QStringList before = Snapshot();
        const int roomsBefore = RoomCount(), valuesBefore = ValueCount();
        Open();
        const std::vector<TMessageRequest> shown =
            AfterUnendedLineQuestion(ImportFile(path), readable ? file.Unended : TUnendedLine{});
        ASSERT_EQ(shown.size(), 1u);
        if (Dialog->result() == QDialog::Accepted) {
            // Whole: every line of the file a room, every value stored.
            ++imported;
            asked += file.Unended.Number > 0;
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
            ASSERT_TRUE(readable) << reason.toStdString();
            int values = 0;
            for (const TRoomsCsvRoom &room : file.Rooms)
                values += static_cast<int>(
                    std::count_if(room.Values.begin(), room.Values.end(), [](double v) { return v != NullAmount; }));
            EXPECT_EQ(RoomCount() - roomsBefore, static_cast<int>(file.Rooms.size()));
            EXPECT_EQ(ValueCount() - valuesBefore, values);
            if (good.startsWith(bytes)) {
                ASSERT_LE(file.Rooms.size(), goodFile.Rooms.size());
                for (size_t k = 0; k < file.Rooms.size(); ++k) {
                    const TRoomsCsvRoom &room = file.Rooms[k], &whole = goodFile.Rooms[k];
                    EXPECT_EQ(room.EntryName, whole.EntryName);
                    EXPECT_EQ(room.Room.RoomType, whole.Room.RoomType);
                    EXPECT_EQ(room.Room.Number, whole.Room.Number);
                    EXPECT_EQ(room.Room.Floor, whole.Room.Floor);
                    EXPECT_EQ(room.Room.FromDate, whole.Room.FromDate);
                    const size_t kept = room.Values.size() - (room.LineNumber == file.Unended.Number ? 1 : 0);
                    for (size_t v = 0; v < kept; ++v)
                        EXPECT_EQ(room.Values[v], whole.Values[v]) << "line " << room.LineNumber;
                }
            }
            ClearHouse();
        } else {
            ++refused;
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený")) << shown[0].Text.toStdString();
            EXPECT_FALSE(shown[0].Text.trimmed().isEmpty());
            EXPECT_EQ(Snapshot(), before);
        }
    }
    RecordProperty("imported", imported);
    RecordProperty("refused", refused);
    RecordProperty("asked", asked);
    EXPECT_GT(imported, 10);
    EXPECT_GT(refused, 100);
    EXPECT_GT(asked, 0);
}

// A DEL in a line, a line saved in the other encoding, a byte that is no
// UTF-8 in a UTF-8 file: refused for it, in either encoding of the file,
// never read whole in Windows-1250.
TEST_F(ImportRoomsCsvDialog, ControlCharactersAndMixedEncodingsAreRefused)
{
    const std::vector<QByteArray> copies = RefusedCopiesInEitherEncoding(DamagedLines());
    ASSERT_GE(copies.size(), 20u);
    ExpectEachRefusedForItsText(copies, [] { return Snapshot(); });
}

// A file that reads well and differently in Windows-1250 and UTF-8 and has
// nothing else to tell: the import asks in which it is saved, showing the
// line in both; "Zrušiť" imports nothing, an encoding imports the file as
// read in it.
TEST_F(ImportRoomsCsvDialog, AFileOfTwoGoodReadingsIsImportedInTheEncodingTheUserChooses)
{
    Open();
    const QString path = WriteFile(QByteArray("EntryName;RoomType;Number;Floor;FromDate\r\n") +
                                   QStringLiteral("Vč. DPH;0;1;0;01.01.2011\r\n").toUtf8());
    TTextEncodingQuestion question{2, QStringLiteral("VÄŤ. DPH;0;1;0;01.01.2011"),
                                   QStringLiteral("Vč. DPH;0;1;0;01.01.2011")};
    question.FileLines = {{question.Line, question.Win1250Text, question.Utf8Text}};
    const struct {
        TMsgResult Choice;
        QString Entrance; // empty: nothing imported
    } cases[] = {
        {TMsgResult::Cancel, QString()},
        {TMsgResult::Yes, QStringLiteral("VÄŤ. DPH")},
        {TMsgResult::No, QStringLiteral("Vč. DPH")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Choice));
        const std::vector<TMessageRequest> shown = ImportAnsweringEncoding(path, c.Choice);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
        EXPECT_EQ(shown[0].Icon, TMsgIcon::Question);
        EXPECT_EQ(shown[0].Buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(shown[0].DefaultButton, TMsgResult::Cancel);
        EXPECT_EQ(shown[0].ButtonTexts, (QStringList{QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")}));
        EXPECT_EQ(shown[0].Text, TextEncodingQuestionText(question));
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        if (c.Entrance.isEmpty()) {
            EXPECT_EQ(shown.size(), 1u);
            EXPECT_TRUE(entries.empty());
            EXPECT_TRUE(Dialog->isVisible());
            continue;
        }
        EXPECT_EQ(shown.size(), 2u); // and the question of the counts
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Name, c.Entrance);
        ClearHouse();
        Open();
    }
}

// A file of Windows-1250 with a line that may also be UTF-8 pasted into it
// ("ĂŠATA" of "ÊATA"): the import asks about that line, showing it in both;
// "Windows-1250" imports the file as written, "UTF-8" refuses the line as
// one of the other encoding and imports nothing.
TEST_F(ImportRoomsCsvDialog, ALineThatMayBeUtf8PastedIntoTheFileIsTheUsersToTell)
{
    Open();
    const QString path = WriteFile(EncodeWin1250(QStringLiteral("EntryName;RoomType;Number;Floor;FromDate\r\n"
                                                                "Žilinská;0;1;0;01.01.2011\r\n"
                                                                "ĂŠATA;0;2;0;01.01.2011\r\n")));
    const TTextEncodingQuestion question{3, QStringLiteral("ĂŠATA;0;2;0;01.01.2011"),
                                         QStringLiteral("ÊATA;0;2;0;01.01.2011"), TTextEncoding::Win1250};
    const struct {
        TMsgResult Choice;
        QStringList Entrances; // empty: nothing imported
        QString Refusal;
    } cases[] = {
        {TMsgResult::Cancel, {}, {}},
        {TMsgResult::No,
         {},
         QStringLiteral("Riadok 3: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250.")},
        {TMsgResult::Yes, {QStringLiteral("Žilinská"), QStringLiteral("ĂŠATA")}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Choice));
        const std::vector<TMessageRequest> shown = ImportAnsweringEncoding(path, c.Choice);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].Text, TextEncodingQuestionText(question));
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        QStringList names;
        for (const TEntryRec &entry : entries)
            names << entry.Name;
        names.sort();
        QStringList expected = c.Entrances;
        expected.sort();
        EXPECT_EQ(names, expected);
        if (!c.Refusal.isEmpty()) {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_TRUE(shown[1].Text.contains(c.Refusal)) << shown[1].Text.toStdString();
        }
    }
}
