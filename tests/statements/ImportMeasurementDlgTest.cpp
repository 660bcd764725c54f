// The two reading imports driven as a user drives them: the meter type
// and the file chosen, "Importovať" pressed, the questions answered; the
// database and the settings checked after each step. Malformed files give
// their messages and change nothing; hundreds of damaged copies of a good
// file of each format are each imported whole or refused. The mass
// readings tab offers both imports unless the year is locked.
#include "DeviceFileFixture.h"
#include "ReadingsImportFixture.h"
#include "core/base/MessageTexts.h"
#include "db/DBGlobal.h"
#include "statements/ImportMeasurementCsvDlg.h"
#include "statements/ImportMeasurementYzamerDlg.h"
#include "statements/MassReadings.h"
#include "statements/readings/ReadingsCsvFile.h"
#include "tests/support/ImportDialogTest.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// One fixture for both dialogs, which share the names of their controls. The base class depends on
// TDialog, so its members are reached through this-> in here; the tests below use a fixed dialog
// type and need no such prefix.
template <class TDialog> class TReadingsImportDialogTest : public TImportDialogTest<TReadingsImportTest, TDialog> {
protected:
    // The type is found by its id, not by its place in the list. An id that is not in the list
    // gives -1, which leaves the box with nothing chosen.
    void ChooseType(const TMeasureTypeRec &type)
    {
        this->Dialog->cboxMeasureType->setCurrentIndex(this->Dialog->cboxMeasureType->findData(type.MeasureTypeId));
    }
    // Opens the dialog, chooses the heat cost allocators and imports the
    // file; the messages shown.
    std::vector<TMessageRequest> ImportInto(const TMeasureTypeRec &type, const QString &path)
    {
        // The dialog has to be open first, because the list of types that ChooseType searches
        // belongs to it.
        this->Open();
        ChooseType(type);
        return this->ImportFile(path);
    }
    // Damaged copies of a good file of each format: each is imported whole
    // (as its reader reads it; asked about first when the reader tells that
    // it ends inside its last line) or refused with a message and nothing
    // stored.
    template <class TReader> void ImportDamagedCopies(const std::vector<QByteArray> &damaged, TReader read)
    {
        // Counted so that the end of the run can show that both outcomes really occurred.
        int imported = 0, refused = 0;
        const QStringList before = this->Stored();
        for (size_t i = 0; i < damaged.size(); ++i) {
            SCOPED_TRACE(i);
            TImportedReadings file;
            QString reason;
            // The reader is run on the same bytes outside the dialog. Its verdict and its readings
            // are the measure for what the dialog then does, so no expected result has to be
            // written for each damaged copy.
            const bool readable = read(damaged[i], file, reason);
            const QString path = this->WriteFile(damaged[i]);
            // A copy cut inside its last line brings one question more. Unended tells whether to
            // expect it; for a copy that the reader refuses an empty one is passed, since such a
            // file must end with its refusal alone.
            const std::vector<TMessageRequest> shown =
                this->AfterUnendedLineQuestion(ImportInto(this->Heat, path), readable ? file.Unended : TUnendedLine{});
            ASSERT_FALSE(shown.empty());
            if (this->Dialog->result() == QDialog::Accepted) {
                ++imported;
                EXPECT_EQ(shown.back().Caption, QStringLiteral("Potvrdenie"));
                // An import that the reader itself would refuse is an error, even if the rows
                // stored look right.
                ASSERT_TRUE(readable) << reason.toStdString();
                // Compared with the whole table, not only with the new rows, so a change to a
                // reading stored earlier is noticed too.
                QStringList expected = before;
                for (const TImportedReading &r : file.Readings)
                    expected << this->Row(r.Reading.MeasureId, r.Reading.ReadingDate, r.Reading.Reading);
                QStringList stored = this->Stored();
                // The stored rows and the readings of the file come in different orders, so both
                // lists are sorted before they are compared.
                stored.sort();
                expected.sort();
                EXPECT_EQ(stored, expected);
                // The readings just imported are removed, so that the next copy meets the same
                // table. If they stayed, it would find its readings stored already and end with a
                // different message.
                this->DeleteControlReadings();
            } else {
                ++refused;
                // Exactly one message: a refusal comes before any question about what to store.
                EXPECT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený")) << shown[0].Text.toStdString();
                EXPECT_FALSE(shown[0].Text.trimmed().isEmpty());
            }
            // Checked after both outcomes: a refusal wrote nothing, and the clean-up after an
            // import left nothing behind.
            EXPECT_EQ(this->Stored(), before);
        }
        this->RecordProperty("imported", imported);
        this->RecordProperty("refused", refused);
        // Without these bounds the test would pass even if every copy were refused, or every copy
        // imported, and so prove nothing about the other outcome.
        EXPECT_GT(imported, 10);
        EXPECT_GT(refused, 50);
    }
};

using ImportMeasurementCsvDialog = TReadingsImportDialogTest<TdlgImportMeasurementCSV>;
using ImportMeasurementYzamerDialog = TReadingsImportDialogTest<TdlgImportMeasurementYzamer>;

// Shows the forms a CSV line may take: a space between thousands and a decimal comma, so "1 234,5"
// is 1234.5, fields in quotes, and a fourth field that is ignored. X-99 is a serial that no meter
// has.
QStringList SampleLines()
{
    return {QStringLiteral("11111111;31.01.2011;1 234,5"), QStringLiteral("22222222;31.01.2011;17"),
            QStringLiteral("\"11111111\";\"28.02.2011\";\"1300\";poznámka"), QStringLiteral("X-99;31.01.2011;5")};
}

// The counters 123456 and 130000 at the scale 0.01 give 1234 and 1300. The second meter has 17 and
// then 0 for the same month, so its 0 becomes the end of December 2010. The unknown serial has 8
// characters, because any other length would refuse the file. The title line puts the first serial
// at index 2.
QStringList DeviceSample()
{
    return QStringList{QStringLiteral("YZAMER Metrix 200-wx export")} +
           DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                       {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")},
                        {QStringLiteral("130000"), QStringLiteral("0"), QStringLiteral("2.2011")}}) +
           DeviceBlock(QStringLiteral("22222222"), QStringLiteral("10000000000"),
                       {{QStringLiteral("17"), QStringLiteral("0"), QStringLiteral("1.2011")},
                        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.2011")}}) +
           DeviceBlock(QStringLiteral("X-999999"), QStringLiteral("1"), {});
}

} // namespace

// Follows one file through refusing the question, accepting it, and importing it once more. The
// steps build on each other: the second import uses the dialog that "Nie" left open, and the third
// relies on the type kept in the settings.
TEST_F(ImportMeasurementCsvDialog, TheFileIsImportedAfterYesAndTheSecondTimeNothingIsLeft)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Import stavov meračov"));
    EXPECT_EQ(Dialog->lbMeasureType->text(), QStringLiteral("Importovať do"));
    EXPECT_EQ(Dialog->lbFileName->text(), QStringLiteral("Súbor na importovanie"));
    EXPECT_EQ(Dialog->cboxFormat->currentText(), QStringLiteral("CSV"));
    // The meter types by name, none chosen before.
    ASSERT_EQ(Dialog->cboxMeasureType->count(), 2);
    EXPECT_EQ(Dialog->cboxMeasureType->itemText(0), QStringLiteral("Merač TÚV"));
    EXPECT_EQ(Dialog->cboxMeasureType->itemText(1), QStringLiteral("Rozdeľovač tepla"));
    EXPECT_EQ(Dialog->cboxMeasureType->currentIndex(), -1);
    EXPECT_EQ(Dialog->focusWidget(), Dialog->cboxMeasureType);

    const QString path = WriteFile(CsvFileOf(SampleLines()));
    // Set before the import starts, because the message is answered while ImportFile is still
    // running.
    Answer = TMsgResult::No;
    ChooseType(Heat);
    std::vector<TMessageRequest> shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n"
                                            "    Stavy pre:     3 merače\r\n"
                                            "    Za obdobie:   01 - 02 / 2011\r\n"
                                            "    Spolu:            3 stavy\r\n\n"
                                            "    (V súbore sa našiel 1 neznámy merač:    \r\n"
                                            "     X-99)"));
    // "Nie" leaves the table empty and the dialog open, so that the user can choose another file.
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_TRUE(Dialog->isVisible());
    // The choices are kept whatever the answer.
    EXPECT_EQ(DbSettings.ImportMeasureType, Heat.MeasureTypeId);
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("ImportMeasureType"), -1), Heat.MeasureTypeId);
    EXPECT_EQ(DbSettings.ImportMeasurementDir, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    EXPECT_EQ(dmDBGlobal->GetSysString(QStringLiteral("ImportMeasurementDir"), QString()),
              DbSettings.ImportMeasurementDir);

    Answer = TMsgResult::Yes;
    // The dialog was not closed, so the type chosen before still holds and only the file is given
    // again.
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // The rows come back by meter and then by date, while the file has the garage meter between
    // the two readings of the flat.
    EXPECT_EQ(Stored(), QStringList({Row(FlatMeter, 2011, 1, 31, 1234.5), Row(FlatMeter, 2011, 2, 28, 1300),
                                     Row(GarageMeter, 2011, 1, 31, 17)}));

    // The next time the type is chosen already; the same file again.
    Open();
    EXPECT_EQ(Dialog->cboxMeasureType->currentText(), QStringLiteral("Rozdeľovač tepla"));
    // With the type already chosen the focus starts on the file name; the first time, with no type
    // chosen, it was on the type.
    EXPECT_EQ(Dialog->focusWidget(), Dialog->edFileName);
    // All three readings are found stored with the same values, so there is nothing to ask: a
    // warning takes the place of the question, even though Answer is still Yes.
    shown = ImportFile(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Všetky stavy z tohto súboru už boli naimportované.   \r\n\n"
                                            "    (V súbore sa našiel 1 neznámy merač:    \r\n"
                                            "     X-99)"));
    EXPECT_TRUE(Dialog->isVisible());
    SaveScreenshot(*Dialog, QStringLiteral("import-measurement-csv.png"));
}

// A file that ends inside its last line may have been cut off there: the
// import asks, "Nie" imports nothing and "Áno" imports the file whole.
TEST_F(ImportMeasurementCsvDialog, AFileEndingInsideItsLastLineIsImportedOnlyAfterYes)
{
    const QStringList lines = {QStringLiteral("11111111;31.01.2011;1 234,5"), QStringLiteral("22222222;31.01.2011;17")};
    // Taking off the last two bytes removes the line end only. The last line is whole, but nothing
    // in the file can tell a reading of 17 from the start of 175, which is why the import has to
    // ask.
    const QString path = WriteFile(CsvFileOf(lines).chopped(2));
    ImportAnsweringNoThenYes([&] { return ImportInto(Heat, path); }, {2, lines.last()}, [this] { return Stored(); });
    EXPECT_EQ(Stored(), QStringList({Row(FlatMeter, 2011, 1, 31, 1234.5), Row(GarageMeter, 2011, 1, 31, 17)}));
}

TEST_F(ImportMeasurementCsvDialog, AStoredReadingIsReplacedOnlyAfterYes)
{
    // Same meter and day as the first line of the sample but another value, 1000 against 1234.5,
    // and of another type than the import stores.
    AReading(FlatMeter.MeasureId, EncodeDate(2011, 1, 31), 1000, rtMassReading);
    const QString path = WriteFile(CsvFileOf(SampleLines()));
    Answer = TMsgResult::Yes;
    const std::vector<TMessageRequest> shown = ImportInto(Heat, path);
    // Two questions in a fixed order: first whether this one reading may be replaced, then whether
    // the whole import should be stored. "Áno" answers both.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(shown[0].Buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(shown[0].Text.startsWith(QStringLiteral("Pre toto obdobie je už zaevidovaný iný stav merača.")));
    EXPECT_EQ(shown[1].Caption, QStringLiteral("Potvrdenie"));
    // Three rows and not four: the new value took the place of 1000.
    EXPECT_EQ(Stored(), QStringList({Row(FlatMeter, 2011, 1, 31, 1234.5), Row(FlatMeter, 2011, 2, 28, 1300),
                                     Row(GarageMeter, 2011, 1, 31, 17)}));
}

TEST_F(ImportMeasurementCsvDialog, CancelInTheQuestionEndsTheImportWithNothingWritten)
{
    // The clash is with the second line of the file, 16 stored against 17. The first line has no
    // clash, so the test also shows that it is not written before the question comes.
    AReading(GarageMeter.MeasureId, EncodeDate(2011, 1, 31), 16, rtControl);
    const QStringList before = Stored();
    // The answer Cancel goes to the question about the stored reading. The second message only
    // tells that the import was cancelled, and the question about the whole import is never
    // reached.
    Answer = TMsgResult::Cancel;
    const std::vector<TMessageRequest> shown = ImportInto(Heat, WriteFile(CsvFileOf(SampleLines())));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[1].Text, QStringLiteral("Import bol zrušený."));
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(Dialog->isVisible());
}

TEST_F(ImportMeasurementCsvDialog, RefusesMissingChoicesAndMalformedFilesWithTheirMessages)
{
    // A file with nothing wrong, so that in the case without a meter type the missing type is the
    // only thing to complain about.
    const QString good = WriteFile(CsvFileOf(SampleLines()), QStringLiteral("good.csv"));
    // The files are all written while the table is built, before the loop starts, so each needs a
    // name of its own or it would overwrite the one before.
    const auto file = [this](const QStringList &lines, const char *name) {
        return WriteFile(CsvFileOf(lines), QString::fromLatin1(name));
    };
    const struct {
        const char *What;
        // False leaves the dialog as Open gives it. That case stands first, before any other has
        // chosen a type, because Open chooses again a type found in the settings.
        bool ChooseType;
        QString Path;
        // The caption tells the two kinds of refusal apart: "Upozornenie" for a missing or wrong
        // entry in the dialog itself, "Import ukončený" once the file has been opened. Text is the
        // whole message or its first line; the last two cases give only the first line, since
        // details of the reading follow it.
        QString Caption, Text;
    } cases[] = {
        {"no meter type", false, good, QStringLiteral("Upozornenie"),
         InvalidValueMessage(QStringLiteral("Importovať do"), QStringLiteral("Zadajte nejaký údaj."))},
        {"no file", true, QStringLiteral("   "), QStringLiteral("Upozornenie"),
         InvalidValueMessage(QStringLiteral("Súbor na importovanie"), QStringLiteral("Zadajte nejaký údaj."))},
        {"a file that is not there", true, Folder.filePath(QStringLiteral("none.csv")), QStringLiteral("Upozornenie"),
         InvalidValueMessage(QStringLiteral("Súbor na importovanie"),
                             QStringLiteral("Nepodarilo sa nájsť zadaný súbor."))},
        {"an empty line", true,
         file({QStringLiteral("11111111;31.01.2011;1"), QString(), QStringLiteral("22222222;31.01.2011;1")}, "a.csv"),
         QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 2, výrobné číslo: Zadajte výrobné číslo merača."))},
        {"a decimal point", true, file({QStringLiteral("11111111;31.01.2011;1234.5")}, "b.csv"),
         QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 1, stav: Zadajte číslo s desatinnou čiarkou."))},
        {"a date of another form", true, file({QStringLiteral("11111111;2011-01-31;1")}, "c.csv"),
         QStringLiteral("Import ukončený"),
         FormatMessage(QStringLiteral("Riadok 1, dátum: Zadajte dátum v tvare DD.MM.RRRR."))},
        {"readings off the month end and outside the year only", true,
         file({QStringLiteral("11111111;30.01.2011;1"), QStringLiteral("22222222;31.01.2012;1"),
               QStringLiteral("22222222;30.11.2010;1")},
              "d.csv"),
         QStringLiteral("Import ukončený"), QStringLiteral("V zadanom súbore nie je žiadny merač z tohto domu.   ")},
        {"only unknown meters", true,
         file({QStringLiteral("44444444;31.01.2011;1"), QStringLiteral("A;31.01.2011;1")}, "e.csv"),
         QStringLiteral("Import ukončený"),
         QStringLiteral("V zadanom súbore nie je žiadny merač z tohto domu.   \r\n\n"
                        "    (V súbore sa našli 2 neznáme merače:    \r\n     44444444, A)")},
        // The run's own messages (ImportMeasurementRunTest) end the import
        // the same way.
        {"a meter and month twice", true,
         file({QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("11111111;31.01.2011;2")}, "g.csv"),
         QStringLiteral("Import ukončený"), QStringLiteral("Stav merača je v súbore dvakrát za to isté obdobie:")},
        {"a reading after the meter", true,
         file({QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("33333333;31.07.2011;1")}, "h.csv"),
         QStringLiteral("Import ukončený"), QStringLiteral("Našiel sa stav merača mimo doby jeho platnosti:")},
    };
    const QStringList before = Stored();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Opened anew for each case, so that no choice or file name is carried over from the one
        // before.
        Open();
        if (c.ChooseType)
            ChooseType(Heat);
        const std::vector<TMessageRequest> shown = ImportFile(c.Path);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Caption, c.Caption);
        EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);
        // A message longer than the expected text must go on with a line break right after it, so
        // an unexpected ending of the same line is still caught.
        EXPECT_TRUE(shown[0].Text == c.Text || shown[0].Text.startsWith(c.Text + QStringLiteral("    \r\n")))
            << shown[0].Text.toStdString();
        EXPECT_EQ(Stored(), before);
        // The dialog stays open after every refusal, so that the user can correct the entry and
        // try again.
        EXPECT_TRUE(Dialog->isVisible());
    }
}

TEST_F(ImportMeasurementYzamerDialog, TheDeviceFileIsImportedAfterYes)
{
    Open();
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Import stavov meračov"));
    // There is a single format to choose from, and it is chosen from the start.
    EXPECT_EQ(Dialog->cboxFormat->count(), 1);
    EXPECT_EQ(Dialog->cboxFormat->currentText(), QStringLiteral("YZAMER Metrix 200-wx"));
    ChooseType(Heat);
    const std::vector<TMessageRequest> shown =
        ImportFile(WriteFile(CsvFileOf(DeviceSample()), QStringLiteral("device.txt")));
    ASSERT_EQ(shown.size(), 1u);
    // The period starts with month 12 because the repeated 0 of January was moved back to
    // December; that reading is also counted among the four.
    EXPECT_EQ(shown[0].Text, QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n"
                                            "    Stavy pre:     2 merače\r\n"
                                            "    Za obdobie:   12 - 02 / 2011\r\n"
                                            "    Spolu:            4 stavy\r\n\n"
                                            "    (V súbore sa našiel 1 neznámy merač:    \r\n"
                                            "     X-999999)"));
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // The moved 0 is stored before the 17 of the same meter, by its new date, although it follows
    // it in the file.
    EXPECT_EQ(Stored(), QStringList({Row(FlatMeter, 2011, 1, 31, 1234), Row(FlatMeter, 2011, 2, 28, 1300),
                                     Row(GarageMeter, 2010, 12, 31, 0), Row(GarageMeter, 2011, 1, 31, 17)}));
    SaveScreenshot(*Dialog, QStringLiteral("import-measurement-yzamer.png"));
}

TEST_F(ImportMeasurementYzamerDialog, AFileNotOfTheFormatIsRefused)
{
    QStringList lines = DeviceSample();
    // Index 2 is the first serial: the title line and the [200wx] marker come before it, hence
    // "Riadok 3" in the message. One digit is taken away, which leaves 7 characters.
    lines[2] = DeviceLine(QStringLiteral("Aktuelle Daten/SerialNumber"), QStringLiteral("1111111"));
    const QStringList before = Stored();
    const std::vector<TMessageRequest> shown =
        ImportInto(Heat, WriteFile(CsvFileOf(lines), QStringLiteral("device.txt")));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(shown[0].Text, FormatMessage(QStringLiteral("Riadok 3: Výrobné číslo \"1111111\" nemá 8 znakov.")));
    EXPECT_EQ(Stored(), before);
}

TEST_F(ImportMeasurementCsvDialog, DamagedFilesAreImportedWholeOrRefused)
{
    // The undamaged lines give five readings of three meters and one unknown serial, in plain and
    // quoted forms, so that damage can strike each kind of field.
    const QStringList lines = {QStringLiteral("11111111;31.01.2011;1 234,5"),
                               QStringLiteral("22222222;31.01.2011;17"),
                               QStringLiteral("\"11111111\";\"28.02.2011\";\"1300\";poznámka"),
                               QStringLiteral("33333333;31.03.2011;5,25"),
                               QStringLiteral("X-99;31.01.2011;5"),
                               QStringLiteral("22222222;28.02.2011;19,5")};
    const std::vector<QByteArray> damaged = DamagedCopies(lines, 20110131);
    // Makes sure there are enough copies to try; an empty list would otherwise get as far as the
    // counts at the end.
    ASSERT_GE(damaged.size(), 200u);
    // Loaded for the type that ImportInto chooses. With the meters of another type the reader and
    // the dialog would disagree about which serials are known, and good imports would look wrong.
    const TSerialMatcher meters(LoadReadingsImportLists(Heat.MeasureTypeId).Meters);
    ImportDamagedCopies(damaged, [&](const QByteArray &bytes, TImportedReadings &file, QString &reason) {
        return ReadReadingsCsv(bytes, meters, 2011, file, reason);
    });
}

// A DEL in a line, a line saved in the other encoding, a byte that is no
// UTF-8 in a UTF-8 file: refused for it, in either encoding of the file.
TEST_F(ImportMeasurementCsvDialog, ControlCharactersAndMixedEncodingsAreRefused)
{
    // The first and the last line hold accented letters and the middle one is pure ASCII, which is
    // the same in both encodings.
    const QStringList lines = {QStringLiteral("11111111;31.01.2011;1 234,5;Ďalší"),
                               QStringLiteral("22222222;31.01.2011;17"),
                               QStringLiteral("\"11111111\";\"28.02.2011\";\"1300\";poznámka")};
    const std::vector<QByteArray> copies = RefusedCopiesInEitherEncoding(lines);
    ASSERT_GE(copies.size(), 10u);
    // The helper gets two functions, one to import a copy and one to read the table, so that it
    // can compare the table around each import.
    ExpectEachRefusedForItsText(
        copies, [this](const QByteArray &bytes) { return ImportInto(Heat, WriteFile(bytes)); },
        [this] { return Stored(); });
}

TEST_F(ImportMeasurementYzamerDialog, DamagedFilesAreImportedWholeOrRefused)
{
    // A short file of a group of each meter and an unknown serial, cut
    // short at every 7th byte (it is long all the same).
    const QStringList lines =
        DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                    {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")}}) +
        DeviceBlock(QStringLiteral("22222222"), QStringLiteral("10000000000"),
                    {{QStringLiteral("17"), QStringLiteral("0"), QStringLiteral("2.2011")}}) +
        QStringList{QStringLiteral("[200wx]"),
                    DeviceLine(QStringLiteral("Aktuelle Daten/SerialNumber"), QStringLiteral("X-999999"))};
    // The step keeps the number of copies, each of which runs a whole import, within bounds; two
    // blocks with their groups already make 50 lines.
    const std::vector<QByteArray> damaged = DamagedCopies(lines, 20110228, KWin1250Form, 7);
    ASSERT_GE(damaged.size(), 300u);
    // The same meters as the dialog uses for this type, so that both readers agree on which blocks
    // belong to a known meter.
    const TSerialMatcher meters(LoadReadingsImportLists(Heat.MeasureTypeId).Meters);
    ImportDamagedCopies(damaged, [&](const QByteArray &bytes, TImportedReadings &file, QString &reason) {
        return ReadDeviceBytes(bytes, meters, 2011, file, reason);
    });
}

// Goes through the actions of the tab and not through the dialogs of the fixture, so it shows that
// each action opens its own dialog and that a locked year closes both ways in.
TEST_F(ImportMeasurementCsvDialog, TheMassReadingsTabOpensBothImportsUnlessTheYearIsLocked)
{
    TfrmMassReadings tab;
    tab.resize(900, 400);
    tab.show();
    tab.Activate();
    SaveScreenshot(tab, QStringLiteral("mass-readings-imports.png"));
    EXPECT_EQ(tab.actnImportMeasurementCSV->text(), QStringLiteral("Import stavov meračov z CSV..."));
    EXPECT_EQ(tab.actnImportMeasurementYzamer->text(), QStringLiteral("Import stavov meračov YZAMER..."));
    ASSERT_TRUE(tab.actnImportMeasurementCSV->isEnabled());
    ASSERT_TRUE(tab.actnImportMeasurementYzamer->isEnabled());
    const QString path = WriteFile(CsvFileOf(SampleLines()));
    Answer = TMsgResult::Yes;
    // Has to be set up before the action is triggered: a modal dialog holds up the call that opens
    // it, so the steps inside must already be waiting.
    OnNextModal([&](TdlgImportMeasurementCSV *dlg) {
        // ChooseType cannot be used here, because it works on the dialog of the fixture and this
        // one is opened by the tab.
        dlg->cboxMeasureType->setCurrentIndex(dlg->cboxMeasureType->findData(Heat.MeasureTypeId));
        dlg->edFileName->setText(path);
        dlg->btnImport->click();
    });
    tab.actnImportMeasurementCSV->trigger();
    // The three readings of known meters are stored, so the dialog opened from the tab imports
    // like the one opened directly.
    EXPECT_EQ(Stored().size(), 3);
    OnNextModal([](TdlgImportMeasurementYzamer *dialog) {
        EXPECT_TRUE(dialog);
        // Only the opening is under test here. The dialog has to be closed from inside, or trigger
        // would not return.
        dialog->reject();
    });
    tab.actnImportMeasurementYzamer->trigger();

    IsLockedYear = true;
    // Setting the flag does not touch the controls; they follow it when UpdateControls runs.
    tab.UpdateControls();
    EXPECT_FALSE(tab.actnImportMeasurementCSV->isEnabled());
    EXPECT_FALSE(tab.actnImportMeasurementYzamer->isEnabled());
    // The button for the functions is disabled along with the two actions.
    EXPECT_FALSE(tab.tbtnFunctions->isEnabled());
}
