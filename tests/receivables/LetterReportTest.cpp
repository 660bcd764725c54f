// The reminder and penalty notice letters printed from the penalization
// dialog's pages: against their reference files, their PDF text, and the
// dialog's choice of one document or all of a date.

#include "core/base/AmountFormat.h"
#include "core/report/ReportDump.h"
#include "core/state/OpenedDatabase.h"
#include "receivables/penalization/IssuedDocsTab.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "receivables/penalization/PenaltiesTab.h"
#include "receivables/penalization/RemindersTab.h"
#include "receivables/penalization/letters/LetterReportDlg.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/XlsxText.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Two owners of one entrance (flats 1 and 2): reminders of 31 March,
// penalty notices of the year, the second owner's forgiven.
class LetterReport : public TPenalIssuingTest {
protected:
    // Both owners of the set-up live in one entrance; the test of the order by entrance adds a
    // second one itself.
    bool SingleEntry() const override { return true; }

    void SetUp() override
    {
        // The base goes first, because the steps below already use its Owner.
        TPenalIssuingTest::SetUp();
        Second = AddOwner(QStringLiteral("2"), QStringLiteral("Kováčová"), QStringLiteral("2204"));
        // With the opening text hidden, the reminders must not contain its wording, which
        // AllRemindersOfADateInRoomOrder checks.
        DbSettings.Reminder1_InitCommentVisible = false;
        // The placeholder is in lower case here and in capitals in the notice's text below; the
        // tests expect both to be replaced by the owner's symbol.
        DbSettings.Reminder1_FinalComment = QStringLiteral("Dlh uhraďte pod variabilným symbolom <vs>.");
        DbSettings.Penalty_FinalComment = QStringLiteral("Penále uhraďte pod VS <VS>.");
        // The owners pay different sums on different days, so that their totals differ and a total
        // printed on the wrong letter can be told apart.
        Pay(Owner.OwnerId, D(2011, 2, 10), 100);
        Pay(Second.OwnerId, D(2011, 1, 20), 150);
        for (const TOwnerRec &o : {Owner, Second}) {
            // Each document is issued from a fresh computation, and no session reference is
            // carried over to the next one.
            TPenalizationSession &s = Compute(D(2011, 3, 31));
            s.IssueReminder(s.NewReminder(o.OwnerId, 1, D(2011, 4, 1)));
        }
        TPenalizationSession &s = Compute(D(2011, 12, 31));
        // The id is kept because the tests select this notice. The flag false makes it a charged
        // notice; the second owner's, issued with true, is the forgiven one.
        NoticeId = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2012, 1, 5)));
        Compute(D(2011, 12, 31));
        Session->IssuePenalty(Session->NewPenalty(Second.OwnerId, true, D(2012, 1, 5)));
        // The owner has a single reminder at this point, so the first row is the one just issued.
        ReminderId = Rows(QStringLiteral("select ReminderId from Reminders where OwnerId = ") +
                          QString::number(Owner.OwnerId))[0]
                         .toInt();
    }

    // Preview then Print through the hook of the dialog's page.
    std::vector<TPreparedReport> PrintFromPage(TfrmIssuedDocsTab *page, int32_t selectedId,
                                               const std::function<void(TfrxLetter *)> &choose)
    {
        // Collects what is previewed and printed, so it has to exist before the page opens its
        // dialog.
        TShownReports shown;
        for (bool preview : {true, false}) {
            // The hook is set before OnPrint, because the dialog is modal and the choice can be
            // made only while it runs. The function choose is therefore called twice, once for the
            // preview and once for the print, and must suit both.
            OnNextModal([&](TfrxLetter *frx) {
                choose(frx);
                (preview ? frx->btnPreview : frx->btnPrint)->click();
            });
            page->OnPrint(preview, selectedId);
        }
        // These are EXPECT and not ASSERT because the function returns a value, which ASSERT does
        // not allow. On failure it returns an empty list, and the callers stop on its size.
        EXPECT_EQ(shown.Previewed.size(), 1u);
        EXPECT_EQ(shown.Printed.size(), 1u);
        if (shown.Previewed.empty() || shown.Printed.empty())
            return {};
        // Preview and print must give the same letters item for item, so returning one of the two
        // is enough.
        EXPECT_EQ(DumpPreparedReport(shown.Printed[0]), DumpPreparedReport(shown.Previewed[0]));
        return {shown.Previewed[0]};
    }

    // A level 2 reminder as stored, with one unpaid advance line.
    void StoreReminder(int32_t ownerId, TDateTime calcToDate, double amount)
    {
        const QString day = QDateFromDate(calcToDate).toString(QStringLiteral("yyyy-MM-dd"));
        // Both statements go in one call and in this order: gen_id with a step of 0 reads the
        // generator without moving it, so the line is attached to the reminder inserted just
        // before. The amount is both the balance and the line's prescribed payment, with nothing
        // paid. The day serves as the calculated-to date and as the date of issue.
        Db->Exec({QStringLiteral("insert into Reminders (OwnerId, ReminderType, CalcToDate, IssueDate, Balance, "
                                 "Penalty) values (%1, 2, '%2', '%2', %3, 0)")
                      .arg(ownerId)
                      .arg(day)
                      .arg(amount),
                  QStringLiteral("insert into ReminderLines (ReminderId, IsAdvancePlan, Description, EstPayment, "
                                 "Payments, Penalty) values (gen_id(REMINDERID_GEN, 0), 1, 'Predpis', %1, 0, 0)")
                      .arg(amount)});
    }

    TOwnerRec Second;
    // Both are filled in SetUp and stand for the first owner's documents.
    int32_t ReminderId = 0, NoticeId = 0;
};

TEST_F(LetterReport, AllRemindersOfADateInRoomOrder)
{
    TdlgPenalization dialog;
    const auto reports = PrintFromPage(dialog.frmReminders, ReminderId, [](TfrxLetter *frx) {
        // A document selected on the page is the dialog's first choice, so the test has to switch
        // to all documents itself.
        EXPECT_TRUE(frx->rbtnSelected->isChecked());
        frx->rbtnAll->setChecked(true);
        EXPECT_EQ(frx->cboxCalcToDate->currentText(), QStringLiteral("31.03.2011"));
    });
    ASSERT_EQ(reports.size(), 1u);
    ExpectMatchesGolden(DumpPreparedReport(reports[0]), QStringLiteral("receivables/golden/reminder-letters.txt"));
    const QString text = PdfTextOf(reports[0]);
    // Flat 1 comes before flat 2.
    EXPECT_LT(text.indexOf(QStringLiteral("Horváth")), text.indexOf(QStringLiteral("Kováčová")));
    // Each symbol appears once, so each letter filled the placeholder with its own owner's symbol.
    EXPECT_EQ(text.count(QStringLiteral("symbolom 1107.")), 1);
    EXPECT_EQ(text.count(QStringLiteral("symbolom 2204.")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Dovoľujeme si Vás upozorniť")));
    ASSERT_FALSE(reports[0].pages.empty());
    SaveScreenshot(ReportPagePicture(reports[0].pages[0]), QStringLiteral("reminder-letter.png"));
}

TEST_F(LetterReport, SelectedPenaltyNoticeAndAForgivenOne)
{
    TdlgPenalization dialog;
    auto *page = dialog.frmPenalties;
    // With one document selected there is no date to choose. The check runs in both dialogs,
    // before the preview and before the print.
    const auto one =
        PrintFromPage(page, NoticeId, [](TfrxLetter *frx) { EXPECT_FALSE(frx->cboxCalcToDate->isEnabled()); });
    ASSERT_EQ(one.size(), 1u);
    ExpectMatchesGolden(DumpPreparedReport(one[0]), QStringLiteral("receivables/golden/penalty-letter.txt"));
    const QString text = PdfTextOf(one[0]);
    // The amount is taken as the database writes it, with only the decimal point turned into a
    // comma. It can be found in the letter only while it has two decimals and is too small to be
    // grouped by thousands.
    const QString total =
        Rows(QStringLiteral("select Penalty from Penalties where PenaltyId = ") + QString::number(NoticeId))[0].replace(
            QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(text.count(QStringLiteral("PENÁLE CELKOM")), 1);
    EXPECT_TRUE(text.contains(total + QStringLiteral(" €"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VS 1107.")));
    EXPECT_FALSE(text.contains(QStringLiteral("(odpustené)")));
    SaveScreenshot(ReportPagePicture(one[0].pages[0]), QStringLiteral("penalty-letter.png"));

    // Without a selection: all of the latest date, the forgiven one too.
    const auto all = PrintFromPage(page, -1, [](TfrxLetter *frx) {
        // The id -1 stands for no selection, which leaves all documents of a date as the only
        // choice.
        EXPECT_FALSE(frx->rbtnSelected->isEnabled());
        EXPECT_TRUE(frx->rbtnAll->isChecked());
    });
    ASSERT_EQ(all.size(), 1u);
    const QString both = PdfTextOf(all[0]);
    EXPECT_EQ(both.count(QStringLiteral("PENÁLE CELKOM")), 2);
    // Both notices print a total, but only the second owner's carries the mark of a forgiven one.
    EXPECT_EQ(both.count(QStringLiteral("(odpustené)")), 1);
}

// The printed letters of all documents of the latest date, as PDF text with
// plain blanks, one page per letter; xlsx: the texts of their spreadsheet.
QStringList PrintedPages(TLetterKind kind, QString *xlsx)
{
    TShownReports shown;
    // The default choice is left as it is: with no selection, all documents of the latest date.
    OnNextModal([](TfrxLetter *dialog) { dialog->btnPrint->click(); });
    ExecuteLetterPrint(nullptr, kind, false, -1);
    // The function returns a value, so the failure is added by hand. The empty list then makes the
    // caller fail when it looks for an owner's page.
    if (shown.Printed.size() != 1u) {
        ADD_FAILURE() << "nothing printed";
        return {};
    }
    *xlsx = XlsxStringsOf(shown.Printed[0]).replace(QChar(0xA0), QLatin1Char(' '));
    // A form feed ends a page in the PDF text. Empty parts may remain, since the caller looks for
    // pages by name and not by number.
    return PdfTextOf(shown.Printed[0]).replace(QChar(0xA0), QLatin1Char(' ')).split(QLatin1Char('\f'));
}

// Counts the places where the label is followed by exactly this amount and currency, for example
// "CELKOVÝ DLH", 1234.5 and "€" for "CELKOVÝ DLH 1 234,50 €". The text must already have its hard
// blanks replaced by plain ones, as is done for the amount here.
int CountOf(const QString &text, const QString &label, double amount, const QString &currency)
{
    const QString total = FormatAmountN(2, amount).replace(QChar(0xA0), QLatin1Char(' ')) + QLatin1Char(' ') + currency;
    // The label and the amount are separate cells, so any run of blanks or line breaks may stand
    // between them. Escaping keeps characters such as brackets in a label from acting as a
    // pattern, and the end condition refuses a match that runs on into another digit.
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+") +
                                QRegularExpression::escape(total) + QStringLiteral("(?![0-9])"));
    return static_cast<int>(text.count(re));
}

TEST_F(LetterReport, EachOwnersTotalPrintsOnceOnItsOwnLetter)
{
    // A reminder's total is the balance with the penalty added, a notice's the penalty alone. Each
    // query gives one row per document, the name first and the total second.
    const struct {
        TLetterKind Kind;
        const char *Totals; // the owner's name and the letter's total as stored
        const char *Label;
    } cases[] = {
        {TLetterKind::Reminder,
         "select P.LastName, D.Balance + D.Penalty from Reminders D join Owners O on O.OwnerId = D.OwnerId "
         "join Persons P on P.PersonId = O.PersonId",
         "CELKOVÝ DLH"},
        {TLetterKind::Penalty,
         "select P.LastName, D.Penalty from Penalties D join Owners O on O.OwnerId = D.OwnerId "
         "join Persons P on P.PersonId = O.PersonId",
         "PENÁLE CELKOM"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Label);
        QString xlsx;
        const QStringList pages = PrintedPages(c.Kind, &xlsx);
        EXPECT_TRUE(xlsx.contains(QString::fromUtf8(c.Label)));
        const QString all = pages.join(QLatin1Char('\n'));
        const QStringList totals = Rows(QString::fromUtf8(c.Totals));
        // One document for each of the two owners; both amounts are indexed at the end of the
        // round.
        ASSERT_EQ(totals.size(), 2);
        QStringList amounts;
        for (const QString &row : totals) {
            const QString name = row.section(QLatin1Char('|'), 0, 0);
            const double total = row.section(QLatin1Char('|'), 1).toDouble();
            amounts << row.section(QLatin1Char('|'), 1);
            EXPECT_GT(total, 0) << row.toStdString();
            // Once among all the letters, and then once on the page with the owner's name:
            // together they show that the total is not printed on the other owner's letter.
            EXPECT_EQ(CountOf(all, QString::fromUtf8(c.Label), total, QStringLiteral("€")), 1) << all.toStdString();
            const auto page =
                std::find_if(pages.begin(), pages.end(), [&name](const QString &p) { return p.contains(name); });
            ASSERT_NE(page, pages.end()) << name.toStdString();
            EXPECT_EQ(CountOf(*page, QString::fromUtf8(c.Label), total, QStringLiteral("€")), 1) << name.toStdString();
            // The spreadsheet must hold the total as the same formatted text, with its currency.
            EXPECT_TRUE(
                xlsx.contains(FormatAmountN(2, total).replace(QChar(0xA0), QLatin1Char(' ')) + QStringLiteral(" €")));
        }
        EXPECT_NE(amounts[0], amounts[1]); // two owners, two totals
    }
}

// Reminders calculated to month ends, across the year boundary and the
// changeover to the euro: the dialog lists their days in order, and each
// day's letter prints that day and the currency of its day.
TEST_F(LetterReport, DaysAtMonthEndsAndTheChangeoverPrintTheirDayAndCurrency)
{
    const TOpenedYear year(2008);
    // The last day of crowns and the first day of the euro stand next to each other, and 29
    // February checks a month end of a leap year. Other is the currency that must not appear on
    // that day's letter.
    const struct {
        TDateTime Date;
        const char *Text, *Currency, *Other;
    } cases[] = {
        {D(2008, 2, 29), "29.02.2008", "Sk", "€"},  {D(2008, 11, 30), "30.11.2008", "Sk", "€"},
        {D(2008, 12, 31), "31.12.2008", "Sk", "€"}, {D(2009, 1, 1), "01.01.2009", "€", "Sk"},
        {D(2009, 2, 28), "28.02.2009", "€", "Sk"},
    };
    QStringList days;
    for (const auto &c : cases) {
        StoreReminder(Owner.OwnerId, c.Date, 1234.5);
        days << QString::fromLatin1(c.Text);
    }
    // The reminders of SetUp are the latest. Although there are two of them, their day is listed
    // once.
    days << QStringLiteral("31.03.2011");
    TShownReports shown;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text);
        // The lambda holds references to c and days, which is fine because it runs inside
        // ExecuteLetterPrint in the same round.
        OnNextModal([&](TfrxLetter *frx) {
            QStringList listed;
            for (int i = 0; i < frx->cboxCalcToDate->count(); ++i)
                listed << frx->cboxCalcToDate->itemText(i);
            EXPECT_EQ(listed, days);
            // The latest day is preset. This has to be checked before the next line chooses
            // another one.
            EXPECT_EQ(frx->cboxCalcToDate->currentText(), days.last());
            frx->cboxCalcToDate->setCurrentIndex(frx->cboxCalcToDate->findText(QString::fromLatin1(c.Text)));
            frx->btnPreview->click();
        });
        ExecuteLetterPrint(nullptr, TLetterKind::Reminder, true, -1);
        ASSERT_FALSE(shown.Previewed.empty());
        // The collector is shared by all rounds, so the newest report is the last one.
        const QString text = PdfTextOf(shown.Previewed.back()).replace(QChar(0xA0), QLatin1Char(' '));
        // Each of these days has a single reminder, so a second page would mean that another day's
        // letter was printed too.
        EXPECT_EQ(shown.Previewed.back().PageCount(), 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Ku dňu: ") + QString::fromLatin1(c.Text))) << text.toStdString();
        // The stored 1234.5 is expected on both sides of the changeover: the day changes the
        // currency sign and not the amount.
        EXPECT_EQ(CountOf(text, QStringLiteral("CELKOVÝ DLH"), 1234.5, QString::fromUtf8(c.Currency)), 1)
            << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.Other)));
    }
}

// All reminders of a date print by entrance, floor and room number,
// whatever the order of the owners' names or of their entry.
TEST_F(LetterReport, AllRemindersOfADateByEntranceFloorAndRoom)
{
    const TEntryRec other = AnEntry(QStringLiteral("Hlavná 1"));
    // The rooms are chosen so that each key matters. Room 5 comes first because of its entrance,
    // and room 4 on floor 1 comes before room 3 on floor 2, so the floor outweighs the number. The
    // order of entry and the alphabet would both give other results.
    const struct {
        int32_t EntryId;
        const char *Number;
        int32_t Floor;
        const char *Name;
    } added[] = {
        {Entrance.EntryId, "3", 2, "Bartoš"}, {other.EntryId, "5", 1, "Zelený"}, {Entrance.EntryId, "4", 1, "Adamová"}};
    for (const auto &a : added) {
        TOwnerRec o;
        o.PersonId = APerson(QString::fromUtf8(a.Name), QStringLiteral("Ján")).PersonId;
        o.RoomId = ARoom(a.EntryId, QString::fromLatin1(a.Number), a.Floor).RoomId;
        o.FromDate = D(2011, 1, 1);
        o.ToDate = NullDate;
        o.VarSymbol = QString::fromLatin1(a.Number);
        // The owner has to be inserted first, as the reminder below needs its id.
        InsertOwner(TCommitted(), o);
        // The date is the one of SetUp's reminders, so all five fall into one print, although
        // these are of level 2 and those of level 1.
        StoreReminder(o.OwnerId, D(2011, 3, 31), 50);
    }
    TShownReports shown;
    OnNextModal([](TfrxLetter *dialog) { dialog->btnPreview->click(); });
    ExecuteLetterPrint(nullptr, TLetterKind::Reminder, true, -1);
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // Skipping empty parts drops what follows a closing form feed, so that page i is letter i.
    const QStringList pages = PdfTextOf(shown.Previewed[0]).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const QStringList expected{"Zelený", "Horváth", "Kováčová", "Adamová", "Bartoš"};
    ASSERT_EQ(pages.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(pages[i].contains(expected[i])) << i << " " << expected[i].toStdString();
}

// The association's town, its representative, logo and stamp as the open
// database holds them close both kinds of letter.
TEST_F(LetterReport, TheAssociationsTownProxyLogoAndStampCloseTheLetters)
{
    // The old representative is deleted first, so the one inserted is the only one the letters can
    // take. The ZIP is stored without a blank and expected in print as "010 01".
    Db->Exec({QStringLiteral("update Foc set City = 'Žilina', ZIP = '01001'"), QStringLiteral("delete from Proxy"),
              QStringLiteral("insert into Proxy (ProxyId, LastName, FirstName, Title, FocRelationship) "
                             "values (1, 'Novák', 'Ján', 'Ing.', 'predseda spoločenstva')")});
    const TFocGlobals saved = FocGlobals;
    // The two sizes differ, so the list of sizes below tells which picture is the logo and which
    // the stamp.
    QImage logo(120, 60, QImage::Format_RGB32), stamp(80, 80, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    stamp.fill(Qt::darkRed);
    FocGlobals.FocLogo = TJpegPicture{{}, logo};
    FocGlobals.FocLogoWidth = 3;
    FocGlobals.FocStamp = TJpegPicture{{}, stamp};
    FocGlobals.FocStampWidth = 4;
    // The printed dates are those of issue, 1 April 2011 and 5 January 2012, not the ends of the
    // calculated periods.
    const struct {
        TLetterKind Kind;
        int32_t Id;
        const char *Printed;
    } cases[] = {{TLetterKind::Reminder, ReminderId, "Žilina, 1.4.2011"},
                 {TLetterKind::Penalty, NoticeId, "Žilina, 5.1.2012"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Printed);
        TShownReports shown;
        OnNextModal([](TfrxLetter *dialog) { dialog->btnPreview->click(); });
        ExecuteLetterPrint(nullptr, c.Kind, true, c.Id);
        ASSERT_EQ(shown.Previewed.size(), 1u);
        const TPreparedReport &report = shown.Previewed[0];
        ASSERT_EQ(report.PageCount(), 1);
        QList<QSize> pictures;
        // Picture items without an image are passed over, so the list holds just what is really
        // painted, in painting order.
        for (const TPreparedItem &item : report.pages[0].items)
            if (item.kind == TObjectKind::Picture && !item.image.isNull())
                pictures << item.image.size();
        EXPECT_EQ(pictures, (QList<QSize>{logo.size(), stamp.size()}));
        const QString text = PdfTextOf(report);
        for (const char *expected :
             {c.Printed, "Ing. Ján Novák", "predseda spoločenstva", "SVB Lipová", "010 01 Žilina"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        if (c.Kind == TLetterKind::Reminder)
            SaveScreenshot(ReportPagePicture(report.pages[0]), QStringLiteral("reminder-letter-signed.png"));
    }
    FocGlobals = saved;
}

TEST_F(LetterReport, NoDateToChooseDisablesPreviewAndPrint)
{
    // With the notices gone, the dialog has no date to offer.
    Db->Exec(QStringLiteral("delete from Receivables"));
    Db->Exec(QStringLiteral("delete from Penalties"));
    OnNextModal([](TfrxLetter *frx) {
        EXPECT_EQ(frx->cboxCalcToDate->count(), 0);
        EXPECT_FALSE(frx->btnPreview->isEnabled());
        EXPECT_FALSE(frx->btnPrint->isEnabled());
        // Preview and print are disabled, so Cancel is what lets the modal dialog return.
        frx->btnCancel->click();
    });
    ExecuteLetterPrint(nullptr, TLetterKind::Penalty, true, -1);
}

TEST_F(LetterReport, ALongLetterCountsItsOwnPagesFromTheSecond)
{
    // Thirty lines of opening text push each notice over to a second page.
    DbSettings.Penalty_InitComment = QStringLiteral("Riadok úvodného textu.\n").repeated(30);
    TShownReports shown;
    OnNextModal([](TfrxLetter *dialog) { dialog->btnPreview->click(); });
    // Without a selection both notices print, so the second letter shows whether the page numbers
    // start again.
    ExecuteLetterPrint(nullptr, TLetterKind::Penalty, true, -1);
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const TPreparedReport &report = shown.Previewed[0];
    const QString dump = DumpPreparedReport(report);
    // Each of the two letters: its first page without the header, its second "Strana 2".
    ASSERT_EQ(report.PageCount(), 4) << dump.toStdString();
    // The two counts are equal, so every header that names a page says 2. Numbering through the
    // whole print would also give a 3 or a 4, and a header on a first page would raise the second
    // count.
    EXPECT_EQ(dump.count(QStringLiteral("/ Strana 2\"")), 2);
    EXPECT_EQ(dump.count(QStringLiteral("/ Strana")), 2);
    EXPECT_TRUE(
        dump.contains(QStringLiteral("p2 text 10.0 10.0 190.0x5.0 \"Byt číslo: 1 - Peter Horváth / Strana 2\"")));
}

TEST_F(LetterReport, ThePrintMenuTakesTheSelectedDocumentOfItsKind)
{
    TdlgPenalization dialog;
    TShownReports shown;
    // The ids in the cases are left 0 and filled in the loop, according to the kind of the
    // selected document and not the kind asked for.
    struct Case {
        bool Reminder;
        TNodeData Selected;
        bool SelectedChosen;
    } const cases[] = {
        {true, {nkReminder, 0, 0}, true},
        {false, {nkPenalty, 0, 0}, true},
        {true, {nkPenalty, 0, 0}, false}, // a notice selected: all reminders of the latest date
    };
    // Each case is taken by value, because the array is const and the id is written into the copy.
    for (Case c : cases) {
        c.Selected.Id = c.Selected.Kind == nkReminder ? ReminderId : NoticeId;
        OnNextModal([&](TfrxLetter *frx) {
            // The selection is preset only when its kind is the one being printed.
            EXPECT_EQ(frx->rbtnSelected->isChecked(), c.SelectedChosen);
            frx->btnPreview->click();
        });
        dialog.OnPrint(c.Reminder, true, c.Selected);
    }
    // The checks below take the reports by index, in the order of the cases.
    ASSERT_EQ(shown.Previewed.size(), 3u);
    EXPECT_EQ(shown.Previewed[0].PageCount(), 1);
    EXPECT_EQ(shown.Previewed[0].name, QStringLiteral("Upomienka"));
    EXPECT_EQ(shown.Previewed[1].name, QStringLiteral("Penále"));
    // The selected notice does not narrow the reminders, so both owners' letters of 31 March are
    // there.
    EXPECT_EQ(shown.Previewed[2].PageCount(), 2);
}

} // namespace
