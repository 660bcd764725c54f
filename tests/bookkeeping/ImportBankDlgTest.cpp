// The bank statement import dialog driven as a user does: the bank, the
// file, "Importovať", and the answers; the journal and the settings after
// each step.

#include "bookkeeping/import/ImportBankDlg.h"

#include "BankStatementFixtures.h"

#include "core/base/CodePages.h"
#include "core/base/TextEncoding.h"
#include "core/state/DbSettings.h"
#include "core/ui/ComboHelpers.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/ImportDialogTest.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>

namespace {

class ImportBankDialog : public TAgendaTest {
protected:
    QTemporaryDir Folder;
    QStringList VubLines; // of the good file of Všeobecná úverová banka, in Windows-1250
    QString VubFile;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        DbSettings.IsFirstYear = true;
        DbSettings.ImportBank = -1;
        DbSettings.ImportBankFormat = -1;
        DbSettings.ImportBankDir.clear();
        DbSettings.ImportBank_PairVouchers = true;
        TBankAccountRec a = NewBankAccount(QStringLiteral("0123456789"), QStringLiteral("0200"),
                                           QStringLiteral("Bežný"), QStringLiteral("BU"));
        if (DoubleEntry()) {
            a.AccountId = 211000;
            InsertDBankAccount(TCommitted(), a);
        } else {
            InsertBankAccount(TCommitted(), a);
        }
        VubLines = BankStatementFixtureNamed("VUB").Lines;
        VubFile = WrittenImportFile(Folder, QStringLiteral("vypis.cdf"), CsvFileOf(VubLines));
    }
    void TearDown() override
    {
        DbSettings.ImportBankDir.clear();
        TAgendaTest::TearDown();
    }
    bool DoubleEntry() const { return DbSchema() == TTestDatabase::Schema::DoubleEntry; }
    static QString Query(const QString &sql)
    {
        TTransaction tx;
        tx.StartTransaction();
        TSqlQuery q(tx);
        q.Exec(sql);
        QStringList rows;
        while (q.Next())
            rows << q.Value(0).toString();
        tx.Commit();
        return rows.join(QLatin1Char(';'));
    }
    std::unique_ptr<TdlgImportBank> Open()
    {
        auto dialog = std::make_unique<TdlgImportBank>();
        if (DoubleEntry())
            GetDBankAccounts(&dialog->BankAccountList);
        else
            GetBankAccounts(&dialog->BankAccountList);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    // Opens the dialog, chooses Všeobecná úverová banka and the file, and
    // presses "Importovať", every question answered so; Messages holds
    // what it showed.
    std::unique_ptr<TdlgImportBank> ImportVub(const QString &file, TMsgResult answer)
    {
        auto dialog = Open();
        ComboSelectId(dialog->cboxBank, 1, false);
        dialog->edFileName->setText(file);
        Answer = answer;
        Messages.clear();
        dialog->btnImport->click();
        return dialog;
    }
};

TEST_F(ImportBankDialog, NoKeepsTheDialogOpenAndYesImportsAndStoresTheChoices)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->cboxBank->currentText(), QStringLiteral("ČSOB"));
    EXPECT_EQ(dialog->cboxFormat->currentText(), QStringLiteral("XML"));
    EXPECT_TRUE(dialog->chkbxPairVouchers->isChecked());

    dialog->btnImport->click(); // no file named
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte nejaký údaj.")));

    ComboSelectId(dialog->cboxBank, 1, false);
    EXPECT_EQ(dialog->cboxFormat->currentText(), QStringLiteral("CDF"));
    dialog->edFileName->setText(VubFile);
    dialog->chkbxPairVouchers->setChecked(false);
    SaveScreenshot(*dialog, QStringLiteral("import-bank.png"));
    Answer = TMsgResult::No;
    Messages.clear();
    dialog->btnImport->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("3  bankové doklady")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("0"));
    EXPECT_EQ(DbSettings.ImportBank, -1);

    Answer = TMsgResult::Yes;
    dialog->btnImport->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("3"));
    EXPECT_EQ(QString::number(dialog->FirstEntryId), Query(QStringLiteral("select min(BookEntryId) from BookEntries")));
    std::vector<TBookEntryRec> entries;
    GetBookEntriesInIdOrder(&entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Payment, 125.5);
    EXPECT_EQ(entries[1].Payment, 4.35);
    EXPECT_FALSE(entries[1].IsIncome);
    EXPECT_EQ(entries[2].Payment, 1005);
    EXPECT_EQ(Query(QStringLiteral("select Data from SysData where KeyName in ('ImportBank', 'ImportBankFormat', "
                                   "'ImportBank_PairVouchers') order by KeyName")),
              QStringLiteral("1;1;0"));
    EXPECT_EQ(DbSettings.ImportBankDir, QDir::toNativeSeparators(Folder.path()));

    // The same file again: the warning first, No writes nothing.
    auto again = Open();
    EXPECT_EQ(again->cboxBank->currentText(), QStringLiteral("Všeobecná úverová banka"));
    EXPECT_FALSE(again->chkbxPairVouchers->isChecked());
    again->edFileName->setText(VubFile);
    Answer = TMsgResult::No;
    Messages.clear();
    again->btnImport->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("pre 3 z 3 riadkov výpisu.")));
    EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("3"));
}

TEST_F(ImportBankDialog, AFileOfAnotherFormatIsRefusedWithItsLine)
{
    auto dialog = Open();
    ComboSelectId(dialog->cboxBank, 3, false); // SLSP reads the VUB file
    dialog->edFileName->setText(VubFile);
    dialog->btnImport->click();
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Import ukončený"));
    EXPECT_TRUE(
        LastMessage().Text.startsWith(QStringLiteral("Súbor nezodpovedá zadanému formátu.\r\n\nChyba na riadku ")));
    dialog->edFileName->setText(Folder.filePath(QStringLiteral("missing.cdf")));
    dialog->btnImport->click();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Nepodarilo sa nájsť zadaný súbor.")));
    EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("0"));
}

// A statement whose last line has no line end may have been cut off inside
// that line, where no field count tells: the import asks, naming the line,
// before it goes on; No imports nothing. So does a file of one line without
// its end: VÚB's format has no header, so a file cut inside its first line
// is one.
TEST_F(ImportBankDialog, AFileEndingInsideItsLastLineIsImportedOnlyWhenTheUserAgrees)
{
    const QStringList &lines = VubLines;
    ASSERT_TRUE(lines[0].endsWith(QStringLiteral(",0000000001")));
    const QByteArray whole = CsvFileOf(lines);
    // Each cut inside the specific symbol, the last field of the line.
    const struct {
        const char *Name;
        QByteArray File;
        QString Asked; // the question's start
        QString Shown; // the line it shows
        QString Imported;
        int Count;
    } cases[] = {
        {"the last of two lines", CsvFileOf({lines[1], lines[0]}).chopped(3),
         QStringLiteral("Posledný riadok súboru (riadok 2) nie je ukončený ako ostatné riadky"), lines[0].chopped(1),
         QStringLiteral("2  bankové doklady"), 2},
        {"the only line", whole.left(whole.indexOf('\r') - 4), QStringLiteral("Jediný riadok súboru nie je ukončený"),
         lines[0].chopped(4), QStringLiteral("1  bankový doklad"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Db->Exec(QStringLiteral("delete from BookEntries"));
        auto dialog = ImportVub(WrittenImportFile(Folder, QStringLiteral("orezany.cdf"), c.File), TMsgResult::No);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
        EXPECT_EQ(Messages[0].Icon, TMsgIcon::Question);
        EXPECT_EQ(Messages[0].Buttons, TMsgButtons::YesNo);
        EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
        EXPECT_TRUE(Messages[0].Text.startsWith(c.Asked)) << Messages[0].Text.toStdString();
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("    ") + c.Shown + QStringLiteral("\r\n")))
            << Messages[0].Text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("0"));

        // Yes goes on to the question of the counts.
        Answer = TMsgResult::Yes;
        Messages.clear();
        dialog->btnImport->click();
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_TRUE(Messages[0].Text.startsWith(c.Asked));
        EXPECT_TRUE(Messages[1].Text.contains(c.Imported)) << Messages[1].Text.toStdString();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QString::number(c.Count));
    }
}

// A file of two encodings is refused with the line that breaks the file's.
TEST_F(ImportBankDialog, AFileOfTwoEncodingsIsRefusedNamingItsLine)
{
    const QStringList &lines = VubLines;
    ImportVub(WrittenImportFile(Folder, QStringLiteral("zmiesany.cdf"),
                                CsvFileOf(lines.mid(0, 2)) + Utf8FileOf(lines.mid(2))),
              TMsgResult::Yes);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Import ukončený"));
    EXPECT_EQ(Messages[0].Text,
              QStringLiteral("Riadok 3: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250. Uložte celý "
                             "súbor v jednom kódovaní (UTF-8 alebo Windows-1250)."));
    EXPECT_EQ(Query(QStringLiteral("select count(*) from BookEntries")), QStringLiteral("0"));
}

// A file that reads well and differently in Windows-1250 and UTF-8: the
// import asks in which it is saved; the chosen one reads the file again,
// "Zrušiť" imports nothing.
TEST_F(ImportBankDialog, AFileOfTwoGoodReadingsIsImportedInTheEncodingTheUserChooses)
{
    const QString file =
        WrittenImportFile(Folder, QStringLiteral("dvojaky.cdf"),
                          QStringLiteral("05.03.2013,0123456789,Vč. DPH,,,\"125,50\",,,,\r\n").toUtf8());
    const struct {
        TMsgResult Choice;
        QString Description; // empty: nothing imported
    } cases[] = {
        {TMsgResult::Cancel, QString()},
        {TMsgResult::No, QStringLiteral("Vč. DPH")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Choice));
        std::vector<TMessageRequest> shown;
        const TEncodingAnswer answer(c.Choice, &shown);
        auto dialog = Open();
        ComboSelectId(dialog->cboxBank, 1, false);
        dialog->edFileName->setText(file);
        dialog->btnImport->click();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown[0].Text.contains(
            QStringLiteral("Riadok 1:\n    Windows-1250:  05.03.2013,0123456789,VÄŤ. DPH,,,\"125,50\",,,,\n"
                           "    UTF-8:  05.03.2013,0123456789,Vč. DPH,,,\"125,50\",,,,")))
            << shown[0].Text.toStdString();
        std::vector<TBookEntryRec> entries;
        GetBookEntriesInIdOrder(&entries);
        if (c.Description.isEmpty()) {
            EXPECT_EQ(shown.size(), 1u);
            EXPECT_TRUE(entries.empty());
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Description, c.Description);
    }
}

// A statement of ten lines that read well and differently in Windows-1250
// and UTF-8: the first question shows eight of them, each with its number
// and both readings, and decides those; the second shows the other two. The
// same answer to both imports every line in it; the other encoding at the
// second refuses the file and imports nothing.
TEST_F(ImportBankDialog, TheFilesQuestionShowsEveryLineItsAnswerDecides)
{
    const QString vub = QStringLiteral("05.03.2013,0123456789,Vč. DPH %1,,,\"125,50\",,,,\r\n");
    QString text;
    for (int i = 1; i <= 10; ++i)
        text += vub.arg(i);
    const QString file = WrittenImportFile(Folder, QStringLiteral("dvojaky.cdf"), text.toUtf8());
    const struct {
        TMsgResult Second;
        int Entries;
    } cases[] = {{TMsgResult::Yes, 0}, {TMsgResult::No, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Second));
        std::vector<TMessageRequest> shown;
        std::vector<TMessageRequest> questions;
        const TScopedMessageHook hook([&](const TMessageRequest &request) {
            shown.push_back(request);
            if (request.Buttons != TMsgButtons::YesNoCancel)
                return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : TMsgResult::Yes;
            questions.push_back(request);
            return questions.size() == 1 ? TMsgResult::No : c.Second;
        });
        auto dialog = Open();
        ComboSelectId(dialog->cboxBank, 1, false);
        dialog->edFileName->setText(file);
        dialog->btnImport->click();
        ASSERT_EQ(questions.size(), 2u);
        for (int i = 1; i <= 10; ++i) {
            const QString readings =
                QStringLiteral("    Windows-1250:  05.03.2013,0123456789,VÄŤ. DPH %1,,,\"125,50\",,,,\n"
                               "    UTF-8:  05.03.2013,0123456789,Vč. DPH %1,,,\"125,50\",,,,")
                    .arg(i);
            EXPECT_TRUE(questions[i <= 8 ? 0 : 1].Text.contains(readings)) << i;
            EXPECT_FALSE(questions[i <= 8 ? 1 : 0].Text.contains(QStringLiteral("Vč. DPH %1,").arg(i))) << i;
        }
        std::vector<TBookEntryRec> entries;
        GetBookEntriesInIdOrder(&entries);
        ASSERT_EQ(entries.size(), static_cast<size_t>(c.Entries));
        for (int i = 0; i < c.Entries; ++i)
            EXPECT_EQ(entries[i].Description, QStringLiteral("Vč. DPH %1").arg(i + 1));
        if (c.Entries == 0) {
            EXPECT_EQ(shown.back().Text,
                      QStringLiteral("Riadok 9: Tento riadok ste určili v kódovaní Windows-1250, riadok 1 v kódovaní "
                                     "UTF-8. Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250)."));
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The question of eight lines as the user sees it, within the
        // smallest screen.
        OnNextModal(
            [](QMessageBox *box) {
                SaveScreenshot(*box, "import-bank-encoding-question.png");
                EXPECT_LE(box->width(), 1024);
                EXPECT_LE(box->height(), 768);
                box->reject();
            },
            DialogTitled(questions[0].Caption));
        ShowModalMessageBox(questions[0]);
    }
}

// Names of UTF-8 pasted at two lines of a statement of Windows-1250: the
// import asks of each line in turn, and one answer never reads the other
// line unshown; "Zrušiť" at the second imports nothing.
TEST_F(ImportBankDialog, EachPastedLineIsAskedAboutBeforeItIsRead)
{
    const QString vub = QStringLiteral("05.03.2013,0123456789,\"%1\",,,\"125,50\",,,,\r\n");
    const QString file = WrittenImportFile(Folder, QStringLiteral("vlozene.cdf"),
                                           EncodeWin1250(vub.arg(QStringLiteral("Záloha byt 1"))) +
                                               vub.arg(QStringLiteral("ZALOHA Lê Thi Hoa")).toUtf8() +
                                               vub.arg(QStringLiteral("ZALOHA Țiriac Ion")).toUtf8());
    for (const TMsgResult second : {TMsgResult::Cancel, TMsgResult::Yes}) {
        SCOPED_TRACE(static_cast<int>(second));
        std::vector<TMessageRequest> shown;
        int questions = 0;
        const TScopedMessageHook hook([&](const TMessageRequest &request) {
            shown.push_back(request);
            if (request.Buttons == TMsgButtons::YesNoCancel)
                return ++questions == 1 ? TMsgResult::Yes : second;
            return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : TMsgResult::Yes;
        });
        auto dialog = Open();
        ComboSelectId(dialog->cboxBank, 1, false);
        dialog->edFileName->setText(file);
        dialog->btnImport->click();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("riadok 2 sa dá prečítať"))) << shown[0].Text.toStdString();
        EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("ZALOHA Lê Thi Hoa")));
        EXPECT_TRUE(shown[1].Text.contains(QStringLiteral("riadok 3 sa dá prečítať"))) << shown[1].Text.toStdString();
        EXPECT_TRUE(shown[1].Text.contains(QStringLiteral("ZALOHA Țiriac Ion")));
        std::vector<TBookEntryRec> entries;
        GetBookEntriesInIdOrder(&entries);
        if (second == TMsgResult::Cancel) {
            EXPECT_EQ(shown.size(), 2u);
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[1].Description, QStringLiteral("ZALOHA LĂŞ Thi Hoa"));
        EXPECT_EQ(entries[2].Description, QStringLiteral("ZALOHA Čširiac Ion"));
    }
}

class ImportBankDialogDoubleEntry : public ImportBankDialog {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

// A double-entry file without the voucher type of the statement's expense
// (its bank receipts are there) is told so, the type named, before anything
// is written; the dialog stays open and its choices unsaved.
TEST_F(ImportBankDialogDoubleEntry, AMissingVoucherTypeIsNamedAndNothingIsWritten)
{
    Db->Exec(QStringLiteral("delete from VoucherTypes where VoucherTypeId = 2"));
    auto dialog = ImportVub(VubFile, TMsgResult::Yes);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("V databáze chýba typ dokladu 2 „Bankový doklad - výdavok“.   \r\n\n"
                                               "Doklady tohto typu nie je možné vytvoriť.   "));
    EXPECT_TRUE(Messages[0].Detail.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Query(QStringLiteral("select count(*) from DBookEntries")), QStringLiteral("0"));
    EXPECT_EQ(DbSettings.ImportBank, -1);

    // With the type the same file is imported.
    Db->Exec(QStringLiteral("insert into VoucherTypes (VoucherTypeId, Name) values (2, 'Bankový doklad - výdavok')"));
    Messages.clear();
    dialog->btnImport->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Query(QStringLiteral("select VoucherTypeId from DBookEntries order by BookEntryId")),
              QStringLiteral("1;2;1"));
}

} // namespace
