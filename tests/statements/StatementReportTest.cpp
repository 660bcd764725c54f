// The printed statement over the cost allocation's house: each owner's two
// pages against their reference files, the final balances in the PDF, the
// pages' scales, the changeover year's dual price, the stamp at the foot
// of the first page, the dialog with its outline and colour click, and the
// statements tab that opens it.

#include "statements/reports/StatementReport.h"
#include "AllocationRunFixture.h"
#include "core/base/AmountFormat.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/printsetup/dlgColorSetup.h"
#include "db/tables/MeasureTypes.h"
#include "statements/Statements.h"
#include "statements/reports/StatementReportDlg.h"
#include "statements/reports/StatementSetupDlg.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/UserInput.h"
#include "tests/support/WholeAmounts.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Lays out the statement and checks what ends up on its pages. SetUp() runs the allocation and
// builds Prints once per test; a test takes all of it or one owner through Only(), adds the
// settings of Look(), and hands both to the report. Prepare() then gives pages whose items, dump,
// picture or PDF text are compared. The dialog and tab tests load their statements from the
// database themselves and use Prints at most for an id or a name, so the changes made to it here
// do not show in them.
class StatementReport : public TAllocationRunTest {
protected:
    // The base class has to set up the house before the run can use it.
    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        // A failed fatal assertion in SetUp() keeps GoogleTest from starting the test body, so no
        // test works on an allocation that was not saved.
        ASSERT_TRUE(Run().Committed);
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        TStatementPrintSource source = LoadStatementPrintSource(-1, TBookkeeping::SingleEntry, types);
        // Each owner gets a different symbol made from the id, an id of 3 giving 11003, so a
        // symbol printed on another owner's page would show in the reference files.
        for (TOwnerRec &o : source.Owners)
            o.VarSymbol = QStringLiteral("1100%1").arg(o.OwnerId);
        TStatementPrintOptions options;
        // The placeholders are filled while the statements are built, so the text is finished
        // before the report sees it; the look only decides whether it is visible.
        options.Comment = QStringLiteral("Preplatok vyplatíme, nedoplatok uhraďte pod VS <VS>. Fond opráv: <FOND> "
                                         "(<F-vyuct>), služby: <SLUZBY> (<S-vyuct>).");
        options.FocZip = QStringLiteral("81101");
        options.FocCity = QStringLiteral("Bratislava");
        Prints = BuildStatementPrints(source, options);
    }

    // Gives every test its own copy to change. The year and the place and date of printing are
    // fixed texts, since today's date would make the reference files fail the next day. There is
    // no stamp and no dual currency here; the tests that need them add them.
    static TStatementPrintLook Look()
    {
        TStatementPrintLook look;
        look.CommentVisible = true;
        look.Comment2Visible = true;
        look.Comment2 = QStringLiteral("Reklamácie do 30 dní od doručenia.");
        look.Currency = QStringLiteral("€");
        look.OtherCurrency = QStringLiteral("Sk");
        look.Year = 2011;
        look.FocName = QStringLiteral("SVB Lipová");
        look.FocContact = QStringLiteral("Lipová 12, 811 01 Bratislava, IČO: 12345678");
        look.Printed = QStringLiteral("Bratislava, 20.1.2012");
        look.ProxyName = QStringLiteral("Ing. Ján Kráľ");
        look.ProxyRelationship = QStringLiteral("predseda");
        return look;
    }
    // The statements of one owner alone.
    TStatementPrintSet Only(const TOwnerRec &owner) const
    {
        TStatementPrintSet one;
        one.Fund = Prints.Fund;
        for (const TStatementPrint &p : Prints.Statements)
            if (p.OwnerId == owner.OwnerId)
                one.Statements.push_back(p);
        return one;
    }
    // Uses the program's own formatting, so the expected text follows the separators of the print.
    static QString Money(double amount) { return FormatAmountN(2, amount) + QStringLiteral(" €"); }
    // Toth's statement with every amount at amount (printed so): each whole on one line.
    void ExpectStatementAmountsWhole(double amount, const QString &printed, const QString &picture);

    // Filled in SetUp(). Tests that need other amounts or comments change a copy taken through
    // Only().
    TStatementPrintSet Prints;
};

TEST_F(StatementReport, EveryOwnersTwoPagesAsTheirReference)
{
    const struct {
        const TOwnerRec *Owner;
        const char *File;
    } owners[] = {{&Novak, "novak"}, {&Horvath, "horvath"}, {&Kovac, "kovac"}, {&Toth, "toth"}, {&Varga, "varga"}};
    for (const auto &o : owners) {
        SCOPED_TRACE(o.File);
        const TStatementPrintSet one = Only(*o.Owner);
        ASSERT_EQ(one.Statements.size(), 1u);
        TStatementReport report(one, Look());
        const TPreparedReport out = report.Prepare();
        // Both pages are expected for each owner, also for those who owned the flat for only part
        // of the year.
        EXPECT_EQ(out.PageCount(), 2);
        // The dump is compared with a text file per owner, such as statement-novak.txt, so a
        // wanted change of the layout means renewing all five.
        ExpectMatchesGolden(DumpPreparedReport(out),
                            QStringLiteral("statements/golden/statement-%1.txt").arg(QString::fromLatin1(o.File)));
        // The addresses are compared, as the table points at the fixture's own records. One
        // owner's pictures are enough to look at the layout.
        if (o.Owner == &Toth) {
            SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("statement-page1.png"));
            SaveScreenshot(ReportPagePicture(out.pages[1]), QStringLiteral("statement-page2.png"));
        }
    }
}

// pdftotext finds each owner's final balance once, beside its word.
TEST_F(StatementReport, ThePdfShowsEveryFinalBalanceOnce)
{
    TStatementReport report(Prints, Look());
    const TPreparedReport out = report.Prepare();
    EXPECT_EQ(out.PageCount(), 2 * static_cast<int>(Prints.Statements.size()));
    ASSERT_EQ(out.outline.size(), Prints.Statements.size());
    // Line breaks and runs of blanks become single spaces, so the word and its amount are found
    // side by side however the PDF text was broken.
    const QString text = PdfTextOf(out).simplified();
    for (const TStatementPrint &p : Prints.Statements) {
        SCOPED_TRACE(p.LastName.toStdString());
        // The index comes from the distance to the first element, which works because the loop
        // takes references into the vector; a copy would have another address. It ties the order
        // of the outline to that of the statements.
        EXPECT_EQ(out.outline[&p - Prints.Statements.data()].text, p.LastName);
        const QString line = p.OverUnder + QLatin1Char(' ') + Money(p.FinalBalance);
        // Exactly one hit means the balance is printed once, and also that no two owners of this
        // house share the same word and amount.
        EXPECT_EQ(text.count(line), 1) << line.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Vyúčtovanie za ") + p.Period));
    }
    // The title stands on one of the owner's two pages, so there are half as many titles as pages.
    EXPECT_EQ(text.count(QStringLiteral("Vyúčtovanie za ")), out.PageCount() / 2);
    // The look does not ask for the second currency, so the conversion rate must not appear.
    EXPECT_FALSE(text.contains(QStringLiteral("Konverzný kurz")));
}

TEST_F(StatementReport, SecondPageScaleShrinksItsBandsAndFonts)
{
    TStatementPrintLook look = Look();
    // The plain report is made before the scale is set, so the two differ in this one setting.
    TStatementReport plain(Prints, look);
    look.ScalePage2 = 80;
    TStatementReport scaled(Prints, look);
    for (const QString &band : StatementPage2Bands()) {
        SCOPED_TRACE(band.toStdString());
        // A name in the list that the report does not know would give a null pointer, so it is
        // caught before the heights are read.
        ASSERT_NE(plain.Report.Band(band), nullptr);
        EXPECT_NEAR(scaled.Report.Band(band)->height, plain.Report.Band(band)->height * 0.8, 1e-9);
    }
    // The scale belongs to the second page only; the bands of the first keep their exact height.
    for (const QString &band : StatementPage1Bands())
        EXPECT_DOUBLE_EQ(scaled.Report.Band(band)->height, plain.Report.Band(band)->height);
    const auto *text = scaled.Report.FindAs<TReportText>(QStringLiteral("MemoAdvancePayment"));
    const auto *unscaled = plain.Report.FindAs<TReportText>(QStringLiteral("MemoAdvancePayment"));
    ASSERT_TRUE(text && unscaled);
    // The fonts shrink less than the bands: at a scale of 80 the heights are multiplied by 0.8 but
    // the size of the letters by 0.9 and then rounded, so 10 points would become 9.
    EXPECT_EQ(text->font.pointSize(), qRound(unscaled->font.pointSizeF() * 0.9));
    EXPECT_NEAR(text->rect.height(), unscaled->rect.height() * 0.8, 1e-9);
    // The chart is an object inside a band and has to shrink with it, or it would reach beyond the
    // lower band.
    const auto *chart = scaled.Report.FindObject(QStringLiteral("Chart1"));
    EXPECT_NEAR(chart->rect.height(), plain.Report.FindObject(QStringLiteral("Chart1"))->rect.height() * 0.8, 1e-9);
    // Still two pages an owner.
    EXPECT_EQ(scaled.Prepare().PageCount(), 2 * static_cast<int>(Prints.Statements.size()));
}

TEST_F(StatementReport, DualPriceOnlyInTheChangeoverYears)
{
    // The flag itself is the expected value, so the same two checks prove that the rate and the
    // crowns appear with it and are gone without it.
    for (const bool dual : {true, false}) {
        SCOPED_TRACE(dual);
        TStatementPrintLook look = Look();
        look.DualCurrency = dual;
        const TStatementPrintSet toth = Only(Toth);
        TStatementReport report(toth, look);
        const QString text = PdfTextOf(report.Prepare()).simplified();
        EXPECT_EQ(text.contains(QStringLiteral("Konverzný kurz: 30,1260")), dual);
        EXPECT_EQ(text.contains(QStringLiteral(" Sk")), dual);
    }
}

// Amounts of millions and of billions in crowns, the widest currency, with
// the euro beside them: every amount of both pages prints whole on one line,
// never broken over two, the unit price of a million crowns too.
TEST_F(StatementReport, AmountsOfMillionsAndBillionsPrintWholeOnOneLine)
{
    // The amounts are negative because the minus sign adds to the width. The second case has one
    // more group of digits and is the wider one.
    const struct {
        double Amount;
        const char *Printed, *Picture;
    } cases[] = {{-9876543.21, "-9 876 543,21", "statement-millions"},
                 {-1234567890.12, "-1 234 567 890,12", "statement-billions"}};
    for (const auto &c : cases)
        ExpectStatementAmountsWhole(c.Amount, QString::fromLatin1(c.Printed), QString::fromLatin1(c.Picture));
}

// Being a function of its own, it can use fatal assertions that end one amount while the loop goes
// on to the next.
void StatementReport::ExpectStatementAmountsWhole(double amount, const QString &printed, const QString &picture)
{
    SCOPED_TRACE(printed.toStdString());
    TStatementPrintSet set = Only(Toth);
    if (set.Statements.size() != 1u)
        return ADD_FAILURE() << "one statement";
    // A reference into the set, so the amounts written below are the ones the report prints.
    TStatementPrint &p = set.Statements[0];
    // The same amount goes into every column. The rows no longer add up, which does no harm, as
    // the test looks only at the width of the printed text.
    for (TStatementPrintLine &line : p.Lines)
        line.Advance = line.Cost = line.Difference = amount;
    // A receivable of the year before, owed whole.
    p.Receivables = {{QStringLiteral("Nedoplatok z vyúčtovania 2010"), EncodeDate(2011, 5, 1), amount, amount, amount}};
    for (TStatementPrintPayment &payment : p.Payments)
        payment.Payment = amount;
    for (TStatementPrintCost &cost : p.Costs) {
        cost.FocCost = cost.Cost = cost.SumFocCost = cost.SumCost = amount;
        // Rows without a unit price keep it empty. The others get the amount with the unit of the
        // row, for the water "Sk/m3", which is looked for at the end.
        if (!cost.Price.isEmpty())
            cost.Price = FormatAmountN(2, amount) + QStringLiteral(" Sk/") + cost.ConsumptionUnit;
    }
    for (TStatementPrintFundRow &row : set.Fund.Rows)
        row.InitialBalance = row.Income = row.Expense = row.FinalBalance = amount;
    // The totals are listed by address to be filled in one loop. A total added to the print later
    // has to be added here too, or its width goes untested.
    for (double *field :
         {&p.Difference, &p.SumAdvance, &p.SumCost, &p.SumDifference, &p.SumPayment, &p.SumPaid, &p.ReceivablesBalance,
          &p.FinalBalance, &p.SecondCurrencyBalance, &p.SumAdvancePayment, &set.Fund.SumInitialBalance,
          &set.Fund.SumIncome, &set.Fund.SumExpense, &set.Fund.SumFinalBalance})
        *field = amount;
    // Were either list empty, the loops above would have filled nothing and the pages would pass
    // without those rows.
    ASSERT_FALSE(p.Payments.empty());
    ASSERT_FALSE(set.Fund.Rows.empty());
    TStatementPrintLook look = Look();
    // The currencies change places, so the longer "Sk" stands in the main columns and the euro
    // beside the final balance.
    look.Currency = QStringLiteral("Sk");
    look.OtherCurrency = QStringLiteral("€");
    look.DualCurrency = true;
    look.RenFundVisible = true;
    TStatementReport report(set, look);
    const TPreparedReport out = report.Prepare();
    EXPECT_EQ(out.PageCount(), 2);
    // The second page is indexed next, and the EXPECT above does not stop the function.
    if (out.PageCount() < 2)
        return;
    SaveScreenshot(ReportPagePicture(out.pages[0]), picture + QStringLiteral("-page1.png"));
    SaveScreenshot(ReportPagePicture(out.pages[1]), picture + QStringLiteral("-page2.png"));
    // Collects the amounts that did not fit on one line. It has to be empty; otherwise the failure
    // lists them, one to a line.
    const QStringList wide = AmountsNotOnOneLine(out);
    EXPECT_TRUE(wide.isEmpty()) << wide.join(u'\n').toStdString();
    // The no-break spaces between the thousands become plain ones, as the expected texts are
    // written with plain spaces.
    const QString text = PdfTextOf(out).replace(QChar(0xA0), u' ');
    // The least number of hits guards against pages that pass because the amounts are missing. The
    // unit prices count as well, since "Sk/m3" begins with "Sk".
    EXPECT_GE(text.count(printed + QStringLiteral(" Sk")), 20) << text.toStdString();
    EXPECT_TRUE(text.contains(printed + QStringLiteral(" €")));
    EXPECT_TRUE(text.contains(printed + QStringLiteral(" Sk/m3")));
}

// The stamp stands at the foot of the first page; the comment stays above it.
TEST_F(StatementReport, StampAtTheFootOfTheFirstPage)
{
    TStatementPrintLook look = Look();
    // A plain blue image twice as wide as high is enough; no picture file is needed.
    look.Stamp = QImage(400, 200, QImage::Format_RGB32);
    look.Stamp.fill(Qt::blue);
    look.StampWidth = 4;
    const TStatementPrintSet novak = Only(Novak);
    TStatementReport report(novak, look);
    const TPreparedReport out = report.Prepare();
    ASSERT_EQ(out.PageCount(), 2);
    const TPreparedItem *stamp = nullptr, *comment = nullptr;
    // The look brings no other image, so the picture found on the first page is the stamp. The
    // comment is known by its first words, set in SetUp().
    for (const TPreparedItem &item : out.pages[0].items) {
        if (item.kind == TObjectKind::Picture)
            stamp = &item;
        if (item.text.startsWith(QStringLiteral("Preplatok vyplatíme")))
            comment = &item;
    }
    ASSERT_NE(stamp, nullptr);
    ASSERT_NE(comment, nullptr);
    // This gives 275, so the lower edge of the stamp is expected at 274, one unit above the
    // footer.
    const double footerTop = 297 - 10 - 12;
    EXPECT_NEAR(stamp->rect.bottom(), footerTop - 1, 1e-6);
    EXPECT_NEAR(stamp->rect.center().x(), 147.2, 1e-6);
    // The set width of 4 comes out as 40 in the units of the page. With its centre at 147.2 the
    // stamp reaches from 127.2 to 167.2.
    EXPECT_NEAR(stamp->rect.width(), 40, 1e-9);
    EXPECT_LE(comment->rect.bottom(), stamp->rect.top());
}

// A comment longer than the room above the stamp goes on beside the stamp,
// from where its first part ends; nothing of it is lost.
TEST_F(StatementReport, ALongCommentGoesOnBesideTheStamp)
{
    QStringList sentences;
    // The numbers make every sentence different, so a lost or repeated one changes the joined text
    // at the end. The 75 sentences have to be more than fits above the stamp.
    for (int i = 1; i <= 75; ++i)
        sentences << QStringLiteral("Veta číslo %1 oznamu výboru vlastníkom bytov.").arg(i);
    TStatementPrintSet novak = Only(Novak);
    novak.Statements[0].Comment = sentences.join(QLatin1Char(' '));
    TStatementPrintLook look = Look();
    // The square image leaves more height beside the stamp than the flat one of the test before.
    look.Stamp = QImage(400, 400, QImage::Format_RGB32);
    look.Stamp.fill(Qt::blue);
    look.StampWidth = 4;
    TStatementReport report(novak, look);
    const TPreparedReport out = report.Prepare();
    ASSERT_EQ(out.PageCount(), 2);
    const TPreparedItem *stamp = nullptr, *first = nullptr, *rest = nullptr;
    for (const TPreparedItem &item : out.pages[0].items) {
        if (item.kind == TObjectKind::Picture)
            stamp = &item;
        else if (item.text.startsWith(QStringLiteral("Veta číslo 1 ")))
            first = &item;
        else if (!item.text.isEmpty() && novak.Statements[0].Comment.endsWith(item.text))
            rest = &item;
    }
    ASSERT_NE(stamp, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(rest, nullptr);
    SaveScreenshot(ReportPagePicture(out.pages[0]), QStringLiteral("statement-page1-stamp.png"));
    // The first part has to end where the stamp begins. The rest starts lower but still within the
    // height of the stamp, and stops left of it, so the text does not run over the picture.
    EXPECT_LE(first->rect.bottom(), stamp->rect.top() + 1e-6);
    EXPECT_GT(rest->rect.top(), first->rect.top());
    EXPECT_LT(rest->rect.top(), stamp->rect.bottom());
    EXPECT_LE(rest->rect.right(), stamp->rect.left());
    // The break falls between two words, so the parts joined by one space have to give back the
    // comment exactly.
    EXPECT_EQ((first->text + QLatin1Char(' ') + rest->text).simplified(), novak.Statements[0].Comment);
}

TEST_F(StatementReport, DialogPrintsTheSelectedOrEveryStatement)
{
    // Collects the reports that the dialogs preview and print, so their pages can be counted
    // afterwards.
    TShownReports shown;
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    {
        // Without a statement id there is nothing selected, so only the choice of all is open. The
        // mode decides which button is the default.
        TfrxStatement dialog(TReportMode::Preview, -1, types);
        EXPECT_FALSE(dialog.rbtnSelected->isEnabled());
        EXPECT_TRUE(dialog.rbtnAll->isChecked());
        EXPECT_TRUE(dialog.btnPreview->isDefault());
        dialog.show();
        dialog.btnPreview->click();
    }
    ASSERT_EQ(shown.Previewed.size(), 1u);
    // Five owners with two pages each make ten pages, and the outline has one entry for each
    // owner.
    EXPECT_EQ(shown.Previewed[0].PageCount(), 10);
    EXPECT_EQ(shown.Previewed[0].outline.size(), 5u);

    // With an id the dialog starts on the selected statement, and in print mode the other button
    // is the default.
    TfrxStatement dialog(TReportMode::Print, Prints.Statements[3].StatementId, types);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_TRUE(dialog.rbtnSelected->isChecked());
    EXPECT_TRUE(dialog.btnPrint->isDefault());
    dialog.show();
    bool setup = false;
    // The handler has to be set before the click, since the click opens a modal dialog that waits
    // to be closed. Rejecting it leaves the settings as they are for the print that follows.
    OnNextModal([&](TdlgStatementSetup *opened) {
        setup = true;
        opened->reject();
    });
    dialog.btnSetup->click();
    EXPECT_TRUE(setup);
    SaveScreenshot(dialog, QStringLiteral("frxStatement.png"));
    dialog.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    EXPECT_EQ(shown.Printed[0].PageCount(), 2);
    // A single statement gets no outline, unlike the preview of all five.
    EXPECT_TRUE(shown.Printed[0].outline.empty());
    EXPECT_TRUE(PdfTextOf(shown.Printed[0]).contains(Prints.Statements[3].LastName));
}

// A click on the coloured band or the association's name opens the colour
// dialog; OK stores the hue and the report is prepared again in it.
TEST_F(StatementReport, ClickOnTheBandChangesTheHue)
{
    // A known start that differs from the 141 of the reset, so the change can be seen.
    DbSettings.Statmnt_Hue = 20;
    TfrxStatement dialog(TReportMode::Preview, -1, {});
    // Returns a copy of the first gradient on the first page, because the report is prepared again
    // later and the old items are then gone. Without a gradient the item is empty and the check of
    // its tag fails.
    const auto gradient = [](const TPreparedReport &report) {
        for (const TPreparedItem &item : report.pages[0].items)
            if (item.kind == TObjectKind::Gradient)
                return item;
        return TPreparedItem();
    };
    const TPreparedItem before = gradient(dialog.Prepared());
    EXPECT_EQ(before.tag, KStatementColorTag);
    // Cancel has to report that nothing changed and leave the hue at 20.
    OnNextModal([](TdlgColorSetup *color) { ClickButton(color, QStringLiteral("btnCancel")); });
    EXPECT_FALSE(dialog.PreviewClicked(KStatementColorTag));
    EXPECT_EQ(DbSettings.Statmnt_Hue, 20);
    // The reset only sets the dialog's value; the OK after it is what stores the hue.
    OnNextModal([](TdlgColorSetup *color) {
        ClickButton(color, QStringLiteral("btnReset"));
        ClickButton(color, QStringLiteral("btnOK"));
    });
    EXPECT_TRUE(dialog.PreviewClicked(KStatementColorTag));
    EXPECT_EQ(DbSettings.Statmnt_Hue, 141);
    // The setting is checked in memory and in the database. The default of 0 differs from 141, so
    // a value that was not saved does not pass.
    EXPECT_EQ(dmDBGlobal->GetSysInteger(QStringLiteral("Statmnt_Hue"), 0), 141);
    // The other colour shows that the dialog prepared the report again and did not only store the
    // number.
    EXPECT_NE(gradient(dialog.Prepared()).color2, before.color2);
    // Clicks with another tag are not its business. No handler is set here, as no dialog is
    // expected to open.
    EXPECT_FALSE(dialog.PreviewClicked(QStringLiteral("other")));
}

// The statements tab drops "Vyúčtovanie" down with the owner's statement.
TEST_F(StatementReport, TheStatementsTabOpensItForTheSelectedOwner)
{
    TfrmStatements tab;
    tab.show();
    tab.Activate();
    ASSERT_TRUE(tab.actnStatementFrx->isEnabled());
    // Opens the statement dialog the way the user does, from a dropped-down menu. The one action
    // serves both menus, and the menu that is open decides between preview and print, so it has to
    // be shown before the action is triggered.
    const auto open = [&](const char *menuName) {
        auto *menu = tab.findChild<QMenu *>(QString::fromLatin1(menuName));
        EXPECT_NE(menu, nullptr);
        // popup() returns at once, where exec() would wait for a choice and the test would hang.
        menu->popup(QPoint(0, 0));
        QString caption;
        bool selected = false;
        // Reads the title and the choice while the dialog is open, then closes it so that
        // trigger() can return.
        OnNextModal([&](TfrxStatement *frx) {
            caption = frx->windowTitle();
            selected = frx->rbtnSelected->isChecked();
            frx->reject();
        });
        tab.actnStatementFrx->trigger();
        menu->hide();
        return std::pair(caption, selected);
    };
    // No owner is selected yet, so the dialog opens for all statements. Once Toth's node is
    // selected, his own is offered first.
    EXPECT_EQ(open("popupPreview"), std::pair(QStringLiteral("Náhľad"), false));
    tab.vst->Select(tab.vst->FindNode(nkOwner, Toth.OwnerId));
    EXPECT_EQ(open("popupPrint"), std::pair(QStringLiteral("Tlač"), true));
}

// The house moved into 2009, the year of the changeover to the euro: the
// dialog prints the final balance in crowns too, with the conversion rate.
class StatementReportOf2009 : public StatementReport {
protected:
    // The fixture builds the house in the year given here, so the inherited SetUp() runs the
    // allocation for 2009 with no further change.
    int Year() const override { return 2009; }
};

TEST_F(StatementReportOf2009, DialogPrintsTheDualPriceInTheChangeoverYear)
{
    // The dual price is not switched on here: the dialog makes its own settings and has to find
    // out from the opened year that the crowns belong on the page.
    TfrxStatement dialog(TReportMode::Preview, -1, {});
    const QString text = PdfTextOf(dialog.Prepared()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Vyúčtovanie za rok 2009")));
    // One conversion rate and one amount in crowns for each of the five statements; a crown amount
    // printed anywhere else would raise the second count.
    EXPECT_EQ(text.count(QStringLiteral("Konverzný kurz: 30,1260")), 5);
    EXPECT_EQ(text.count(QStringLiteral(" Sk")), 5);
}

} // namespace
