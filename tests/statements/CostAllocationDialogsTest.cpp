// The two dialogs of the cost allocation: the run protocol viewer with its
// group icons by the worst ranking, and the allocation settings with the
// choices of the year's currency and the decimals stored at once.

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/Colors.h"
#include "core/ui/TreeList.h"
#include "db/DBGlobal.h"
#include "statements/CostAllocSetupDlg.h"
#include "statements/CostAllocSetupRules.h"
#include "statements/ProtocolDlg.h"
#include "tests/services/PaymentFixture.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/CutCells.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShowsWhole.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Checks the plain rules first and then the dialogs built on them, so a wrong rule shows without a
// window. The protocol tests build message records with MessageLine and either pass them straight
// to ProtocolRows or insert them into the Messages table, which TdlgProtocol shows filtered by its
// category. The order of the records matters: a heading opens a group that lasts until the next
// heading, and a record's position is its row and node number. The layout tests let the pending
// events run before they measure columns or pixels. The settings tests hand a service list to the
// dialog and, after OK, compare its result fields, the stored setting and DbSettings.
TMessageRec MessageLine(int32_t ranking, const QString &section, const QString &subject, const QString &text,
                        const QString &difference = QString())
{
    TMessageRec m;
    // Fixed to the allocation; a test that needs the year closing overwrites it in the returned
    // record.
    m.Category = AllocationProtocol;
    m.Ranking = ranking;
    m.Section = section;
    m.Subject = subject;
    m.MsgText = text;
    m.Difference = difference;
    return m;
}

// A run's protocol: its own heading, a check's group with a note, a cost
// row with a warning and an error, and a cost row without lines.
TMessageList RunProtocol()
{
    // Records 0, 1, 3 and 6 are headings, with ranking 0 and no section; 2, 4 and 5 are lines
    // under them. The tests address rows by these numbers, so a record put in between shifts their
    // expectations. Headings 3 and 6 share their text and still form two groups.
    return {MessageLine(0, {}, QStringLiteral("15.01.2012  10:30"), QStringLiteral("ROZÚČTOVANIE NÁKLADOV")),
            MessageLine(0, {}, QStringLiteral("Kontrola"), QStringLiteral("Kontrola zaúčtovania")),
            MessageLine(1, QStringLiteral("Pokladňa"), QStringLiteral("Doklad 12"), QStringLiteral("Poznámka"),
                        QStringLiteral("12,50")),
            MessageLine(0, {}, QStringLiteral("70% => Vykurovaná plocha"),
                        QStringLiteral("Rozúčtovanie nákladov:  Teplo na vykurovanie")),
            MessageLine(2, QStringLiteral("Priestory"), QStringLiteral("Byt 3 - Vykurovaná plocha"),
                        QStringLiteral("Upozornenie")),
            MessageLine(3, QStringLiteral("Priestory"), QStringLiteral("Byt 12 - Vykurovaná plocha"),
                        QStringLiteral("Chýbajúca hodnota parametra pre obdobie 03 / 2011")),
            MessageLine(0, {}, QStringLiteral("30% => Počet osôb"),
                        QStringLiteral("Rozúčtovanie nákladov:  Teplo na vykurovanie"))};
}

} // namespace

// A higher ranking is worse. A heading takes the highest one among the lines up to the next
// heading, so 2 and 3 give 3; a group without lines gets 1, while the run's own heading at the top
// keeps 0. A line keeps its own ranking.
TEST(ProtocolRows, HeadingsCarryTheirGroupsWorstRanking)
{
    const std::vector<TProtocolRow> rows = ProtocolRows(RunProtocol());
    // Fatal on a mismatch, because the checks below index rows 0 to 6.
    ASSERT_EQ(rows.size(), 7u);
    // The column tells where the icon is drawn: a heading has it in the icon column, a line in
    // front of its message.
    struct Want {
        bool heading;
        int column;
        int32_t ranking;
    };
    const Want want[] = {{true, pcIcon, 0},  // the run's own heading: no icon
                         {true, pcIcon, 1},  // a group of a note
                         {false, pcText, 1}, //
                         {true, pcIcon, 3},  // a warning and an error: the error
                         {false, pcText, 2}, //
                         {false, pcText, 3}, //
                         {true, pcIcon, 1}}; // an empty group: the note
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].IsHeading, want[i].heading);
        EXPECT_EQ(rows[i].IconColumn, want[i].column);
        EXPECT_EQ(rows[i].IconRanking, want[i].ranking);
    }
    // The flag sets the run's own heading apart from the group headings; the dialog gives that row
    // its background colour.
    EXPECT_TRUE(rows[0].IsFirst);
    EXPECT_FALSE(rows[1].IsFirst);
    // A heading: its text in "Sekcia", its subject in "Hlásenie".
    EXPECT_EQ(rows[3].Texts[pcSection], QStringLiteral("Rozúčtovanie nákladov:  Teplo na vykurovanie"));
    // The heading's "Objekt" cell stays empty, which leaves room for a long heading to run on
    // across it.
    EXPECT_EQ(rows[3].Texts[pcSubject], QString());
    EXPECT_EQ(rows[3].Texts[pcText], QStringLiteral("70% => Vykurovaná plocha"));
    // A line: section, subject, text and difference.
    EXPECT_EQ(rows[2].Texts[pcSection], QStringLiteral("Pokladňa"));
    EXPECT_EQ(rows[2].Texts[pcSubject], QStringLiteral("Doklad 12"));
    EXPECT_EQ(rows[2].Texts[pcText], QStringLiteral("Poznámka"));
    EXPECT_EQ(rows[2].Texts[pcDifference], QStringLiteral("12,50"));
    // An empty protocol has no first heading, so the special case for row 0 must not assume that
    // there is one.
    EXPECT_TRUE(ProtocolRows({}).empty());
}

TEST(ProtocolRows, CaptionsByCategory)
{
    EXPECT_EQ(ProtocolCaption(AllocationProtocol), QStringLiteral("Protokol - Rozúčtovanie nákladov"));
    EXPECT_EQ(ProtocolCaption(YearClosingProtocol), QStringLiteral("Protokol - Ročná uzávierka"));
}

using ProtocolDialog = TAgendaTest;

TEST_F(ProtocolDialog, ShowsTheLinesOfItsCategoryWithTheirIcons)
{
    // Inserted in the order of the list; the node numbers below follow from it.
    for (TMessageRec line : RunProtocol())
        InsertMessage(TCommitted(), line);
    // A record of the other category in the same table: without the filter the first dialog would
    // have 8 nodes instead of 7.
    TMessageRec closing = MessageLine(0, {}, QStringLiteral("16.01.2012  08:00"), QStringLiteral("ROČNÁ UZÁVIERKA"));
    closing.Category = YearClosingProtocol;
    InsertMessage(TCommitted(), closing);

    TdlgProtocol dialog(AllocationProtocol);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Protokol - Rozúčtovanie nákladov"));
    EXPECT_GE(dialog.minimumWidth(), 650);
    EXPECT_GE(dialog.minimumHeight(), 200);
    ASSERT_EQ(dialog.vst->NodeCount(), 7);
    // A platform may refuse to activate the window, and then no widget has the focus; the focus is
    // therefore demanded only of an active window.
    EXPECT_TRUE(dialog.vst->hasFocus() || !dialog.isActiveWindow());
    // The first cost row's heading, whose group holds a warning and an error.
    const TTreeNode group = 3;
    EXPECT_EQ(dialog.vst->Data(group).Kind, nkMessage);
    EXPECT_EQ(dialog.vst->Text(group, pcSection), QStringLiteral("Rozúčtovanie nákladov:  Teplo na vykurovanie"));
    EXPECT_EQ(dialog.vst->Text(group, pcText), QStringLiteral("70% => Vykurovaná plocha"));
    EXPECT_EQ(dialog.vst->Text(2, pcDifference), QStringLiteral("12,50"));

    // Asks the model for the decoration as the view does when it paints; an invalid value means a
    // cell without an icon.
    const auto icon = [&](TTreeNode node, int column) {
        return dialog.vst->Model()->data(dialog.vst->Model()->IndexOf(node, column), Qt::DecorationRole);
    };
    // QIcon has no comparison operator, but copies of one icon share its cacheKey. The check
    // therefore needs RankingIcon to return the same icon on each call for a ranking, not a newly
    // built one.
    const auto iconIs = [&](TTreeNode node, int column, int32_t ranking) {
        return icon(node, column).value<QIcon>().cacheKey() == TdlgProtocol::RankingIcon(ranking).cacheKey();
    };
    EXPECT_FALSE(icon(0, pcIcon).isValid());
    EXPECT_TRUE(iconIs(1, pcIcon, 1));
    EXPECT_TRUE(iconIs(group, pcIcon, 3));
    // A heading has its icon in pcIcon and none beside its text; for a line, as with node 5 below,
    // it is the other way round.
    EXPECT_FALSE(icon(group, pcText).isValid());
    EXPECT_TRUE(iconIs(4, pcText, 2));
    EXPECT_TRUE(iconIs(5, pcText, 3));
    EXPECT_FALSE(icon(5, pcIcon).isValid());
    EXPECT_TRUE(iconIs(6, pcIcon, 1));
    // Headings bold navy, the first on cream.
    const TCellLook first = dialog.vst->Model()->LookOf(0, pcSection);
    EXPECT_TRUE(first.Bold);
    EXPECT_EQ(first.Background, GroupRowColor);
    // An invalid background leaves the cell in the view's own colour, so a later heading differs
    // from the first one here.
    EXPECT_FALSE(dialog.vst->Model()->LookOf(3, pcSection).Background.isValid());
    EXPECT_FALSE(dialog.vst->Model()->LookOf(4, pcSection).Bold);
    SaveScreenshot(dialog, "protocol-dialog.png");
    dialog.btnClose->click();
    EXPECT_FALSE(dialog.isVisible());

    TdlgProtocol closingDialog(YearClosingProtocol);
    closingDialog.show();
    EXPECT_EQ(closingDialog.windowTitle(), QStringLiteral("Protokol - Ročná uzávierka"));
    // The seven allocation lines are still in the table; this dialog has to leave them out.
    ASSERT_EQ(closingDialog.vst->NodeCount(), 1);
    EXPECT_EQ(closingDialog.vst->Text(0, pcSection), QStringLiteral("ROČNÁ UZÁVIERKA"));
}

// A heading longer than the "Sekcia" and "Objekt" columns runs on whole and
// its subject follows it, however wide the window.
TEST_F(ProtocolDialog, ALongHeadingRunsOnAndItsSubjectFollowsIt)
{
    const QString heading =
        QStringLiteral("Rozúčtovanie nákladov:  Teplo na vykurovanie a ohrev teplej úžitkovej vody");
    const QString subject = QStringLiteral("70% => Vykurovaná plocha");
    const auto insert = [](TMessageRec line) { InsertMessage(TCommitted(), line); };
    insert(MessageLine(0, {}, QStringLiteral("15.01.2012  10:30"), QStringLiteral("ROZÚČTOVANIE")));
    insert(MessageLine(0, {}, subject, heading));
    TdlgProtocol dialog(AllocationProtocol);
    // Wide enough for the heading and its subject to fit one after the other in the row.
    dialog.resize(1300, 420);
    dialog.show();
    // Lets the resize, the column layout and the painting finish before the picture is taken.
    QCoreApplication::processEvents();
    const QImage picture = dialog.vst->viewport()->grab().toImage();
    const QRect row = dialog.vst->visualRect(dialog.vst->Model()->IndexOf(1, pcSection));
    // The grabbed picture is in device pixels while the row and the columns are in logical ones.
    // At a ratio of 2 the logical x of 100 is read at pixel 200.
    const qreal ratio = picture.devicePixelRatio();
    // Stays at -1 when the row has no dark pixel, which makes the comparison below fail.
    int rightmostInk = -1;
    // Scans the row's whole rectangle for dark pixels and keeps the one farthest right: the navy
    // letters fall under the lightness limit, the light background does not.
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = 0; x < dialog.vst->viewport()->width(); ++x)
            if (QColor(picture.pixel(int(x * ratio), int(y * ratio))).lightness() < 140)
                rightmostInk = std::max(rightmostInk, x);
    // Headings are painted bold, so the regular font would give too small a width.
    QFont bold = dialog.vst->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int start = dialog.vst->columnViewportPosition(pcSection) + 4;
    // Precondition of the test: a heading that fitted into the two columns would not have to run
    // on at all.
    EXPECT_GT(metrics.horizontalAdvance(heading),
              dialog.vst->columnWidth(pcSection) + dialog.vst->columnWidth(pcSubject));
    // The ink has to reach the end of the heading, two spaces and the subject. The 8 pixels are
    // slack, since a text's advance can be wider than its visible letters.
    EXPECT_GE(rightmostInk, start + metrics.horizontalAdvance(heading + "  " + subject) - 8);
    SaveScreenshot(dialog, "protocol-dialog-long-heading.png");
}

// The widest differences a line holds show whole in "Rozdiel" at the
// dialog's opening size.
TEST_F(ProtocolDialog, TheWidestDifferencesShowWhole)
{
    for (TMessageRec line : RunProtocol())
        InsertMessage(TCommitted(), line);
    // Added after the usual lines, so the column has to be fitted to its widest text and not to
    // the first one it meets.
    for (const char *difference : {"-99 999 999,99", "-1 099 999 999,89"}) {
        TMessageRec line =
            MessageLine(2, QStringLiteral("Náklady"), QStringLiteral("Teplo na vykurovanie"),
                        QStringLiteral("Rozdiel nákladov a rozúčtovania"), QString::fromUtf8(difference));
        InsertMessage(TCommitted(), line);
    }
    TdlgProtocol dialog(AllocationProtocol);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.vst->NodeCount(), 9);
    // Each reported cell carries its column after " @ ", so the filter keeps those of "Rozdiel".
    // Comparing the joined text with an empty one prints the cut cells when the check fails.
    EXPECT_EQ(CutCells(*dialog.vst).filter(QStringLiteral(" @ %1").arg(pcDifference)).join(u'\n'), QString());
    // The last column ends exactly at the viewport's right edge: no gap and no part to scroll to.
    EXPECT_EQ(dialog.vst->columnViewportPosition(pcDifference) + dialog.vst->columnWidth(pcDifference),
              dialog.vst->viewport()->width());
    SaveScreenshot(dialog, "protocol-dialog-differences.png");
}

// "Objekt" and "Hlásenie" share what the other columns leave: the messages
// whole first, then "Objekt" whole as far as the rest reaches, never below
// its own width of 190.
TEST(ProtocolRows, TheMessagesAreWholeFirstThenTheSubjects)
{
    // The subjects get what the whole messages leave, at most their own whole width and at least
    // 190; the messages take the rest. With 800 free, 800 - 500 leaves 300 for subjects that need
    // 400. With 600 free just 100 would be left, so the subjects stay at 190 and the messages
    // shrink to 410.
    const struct {
        const char *Case;
        int Free, SubjectWhole, TextWhole, Subject, Text;
    } cases[] = {
        {"room for both: the messages take the rest", 1000, 300, 500, 300, 700},
        {"the messages whole, the subjects in what is left", 800, 400, 500, 300, 500},
        {"too narrow for the messages: the subjects at their least", 600, 400, 500, 190, 410},
        {"short subjects keep the column's own width", 1000, 120, 300, 190, 810},
    };
    for (const auto &c : cases) {
        // In each case the two widths add up to Free, so the columns fill the space without a gap
        // or an overlap.
        const TProtocolTextWidths widths = ProtocolTextWidths(c.Free, 190, c.SubjectWhole, c.TextWhole);
        EXPECT_EQ(widths.Subject, c.Subject) << c.Case;
        EXPECT_EQ(widths.Text, c.Text) << c.Case;
    }
}

// On a laptop's screen the dialog opens wide enough for the longest message
// a line can hold (100 characters) and the subject of a voucher (50): no
// cell of "Objekt" or "Hlásenie" is cut, and "Objekt" gets the width the
// messages leave, not more; also when the lines are more than its height
// shows, beside the vertical scroll bar.
TEST_F(ProtocolDialog, TheMessagesAndTheSubjectsShowWholeOnALaptop)
{
    // The screen's size is set before a dialog is built, because the dialog opens to suit its
    // screen.
    const TScreenSize laptop(QSize(1366, 768));
    const QString longest = QStringLiteral(
        "Účtovná položka \"Storno neuhradených predpisov - fond 2011\" nemá predkontáciu: doklad sa nezaúčtuje.");
    // Guards the test's own data: a shorter text would no longer try the longest message a line
    // can hold.
    ASSERT_EQ(longest.size(), 100);
    // Without readings the four lines fit the height; with 40 more a vertical scroll bar appears
    // and takes its width from the columns.
    for (const int readings : {0, 40}) {
        SCOPED_TRACE(readings);
        // The second pass would otherwise show the lines of the first one too.
        Db->Exec(QStringLiteral("delete from Messages"));
        std::vector<TMessageRec> lines = {
            MessageLine(0, {}, QStringLiteral("20.01.2012  09:05"), QStringLiteral("ROZÚČTOVANIE NÁKLADOV")),
            MessageLine(0, {}, {}, QStringLiteral("Kontrola zaúčtovania dokladov")),
            MessageLine(2, QStringLiteral("Účtovné doklady"),
                        QStringLiteral("Por.č.: 131   \"Úhrada nedoplatku z vyúčtovania 10\""), longest),
            MessageLine(3, QStringLiteral("Účtovné doklady"), QStringLiteral("Por.č.: 132   \"Záloha\""),
                        QStringLiteral("Tento doklad nie je správne rozúčtovaný do služieb."),
                        QStringLiteral("1 234,56 €"))};
        for (int i = 1; i <= readings; ++i)
            lines.push_back(MessageLine(3, QStringLiteral("Merače / Odpočty"),
                                        QStringLiteral("Byt %1 - Teplá voda").arg(i),
                                        QStringLiteral("Chýbajúci stav merača ku koncu 12 / 2012")));
        for (TMessageRec &line : lines)
            InsertMessage(TCommitted(), line);
        TdlgProtocol dialog(AllocationProtocol);
        // Taken before the dialog is shown and fitted, as the measure for the growth checked
        // below.
        const QSize opened = dialog.size();
        dialog.show();
        // Fits the dialog to the laptop's area explicitly, so the result does not hang on the
        // screen the test runs on. Its width may grow; its height has to stay.
        dialog.FitTo(QRect(QPoint(0, 0), KLaptopArea));
        QCoreApplication::processEvents();
        EXPECT_GT(dialog.width(), opened.width());
        // The frame counts too: the window with its borders must fit the screen, not just its
        // contents.
        EXPECT_LE(dialog.frameGeometry().width(), KLaptopArea.width());
        EXPECT_EQ(dialog.height(), opened.height());
        EXPECT_EQ(dialog.vst->verticalScrollBar()->isVisible(), readings > 0);
        const QStringList cut = CutCells(*dialog.vst);
        EXPECT_EQ(cut.filter(QStringLiteral(" @ %1").arg(pcSubject)).join(u'\n'), QString());
        EXPECT_EQ(cut.filter(QStringLiteral(" @ %1").arg(pcText)).join(u'\n'), QString());
        EXPECT_EQ(dialog.vst->header()->length(), dialog.vst->viewport()->width()) << "no scrolling sideways";
        // "Objekt" gets its longest text or its least width of 190, whichever is larger; what is
        // left over goes to the messages.
        EXPECT_EQ(dialog.vst->columnWidth(pcSubject), std::max(190, dialog.vst->ColumnTextWidth(pcSubject)));
        // The screenshot and the narrowing are done once, in the pass without a scroll bar.
        if (readings > 0)
            continue;
        SaveScreenshot(dialog, "protocol-dialog-laptop.png");

        // Narrower, the messages stay whole while the subjects give way.
        dialog.resize(dialog.width() - 60, dialog.height());
        QCoreApplication::processEvents();
        EXPECT_EQ(CutCells(*dialog.vst).filter(QStringLiteral(" @ %1").arg(pcText)).join(u'\n'), QString());
        EXPECT_LT(dialog.vst->columnWidth(pcSubject), dialog.vst->ColumnTextWidth(pcSubject));
    }
}

// An empty table must not upset the dialog, though there is no first heading to format.
TEST_F(ProtocolDialog, NoProtocolShowsAnEmptyTree)
{
    TdlgProtocol dialog(AllocationProtocol);
    dialog.show();
    EXPECT_EQ(dialog.vst->NodeCount(), 0);
}

TEST(CostAllocSetupRules, ChoicesOfTheYearsCurrency)
{
    // Collects the values in the order of the list, so the comparisons below check the order of
    // the choices as well.
    const auto values = [](bool euro) {
        std::vector<int32_t> out;
        for (const TRoundingChoice &c : RoundingChoices(euro))
            out.push_back(c.Value);
        return out;
    };
    // The values are hundredths of the currency: 1 is 0,01 € and 100 is 1,00 €. A crown year has
    // no step of 1, so the same position means another step there.
    EXPECT_EQ(values(true), (std::vector<int32_t>{1, 10, 50, 100}));
    EXPECT_EQ(values(false), (std::vector<int32_t>{10, 50, 100}));
    EXPECT_EQ(RoundingChoices(true).front().Text, QStringLiteral("0,01 €"));
    EXPECT_EQ(RoundingChoices(false).back().Text, QStringLiteral("1,00 Sk"));
    EXPECT_EQ(CostDiffServiceCaption(true), QStringLiteral("Centové vyrovnania dať do služby"));
    EXPECT_EQ(CostDiffServiceCaption(false), QStringLiteral("Halierové vyrovnania dať do služby"));
    // Slovak has three forms after a number: one for 1, one for 2 to 4 and one from 5 up. The
    // checks stand on both sides of each change.
    EXPECT_EQ(PriceDecimalsNoun(1), QStringLiteral("des. miesto"));
    EXPECT_EQ(PriceDecimalsNoun(2), QStringLiteral("des. miesta"));
    EXPECT_EQ(PriceDecimalsNoun(4), QStringLiteral("des. miesta"));
    EXPECT_EQ(PriceDecimalsNoun(5), QStringLiteral("des. miest"));
}

// A service is valid when it belongs to the repair fund's group and is not allocated. The
// preselection keeps the wanted id if it is valid, otherwise takes the single valid service, and
// gives -1 when there is none or a choice between several.
TEST(CostAllocSetupRules, TheCostDifferenceServiceIsOfTheRepairFundAndNotAllocated)
{
    TServiceList services = FiveServices(); // "Fond opráv" (3) the only one
    EXPECT_TRUE(IsValidCostDiffService(3, services));
    EXPECT_FALSE(IsValidCostDiffService(2, services)); // housing
    EXPECT_FALSE(IsValidCostDiffService(-1, services));
    EXPECT_EQ(PreselectedCostDiffService(-1, services), 3);
    EXPECT_EQ(PreselectedCostDiffService(4, services), 3); // not one of them
    // The copy inherits the group and the unallocated state, so a new id and name are enough to
    // make it a second valid service.
    services.push_back(services[3]);
    services.back().ServiceId = 7;
    services.back().Name = QStringLiteral("Rezerva");
    EXPECT_EQ(PreselectedCostDiffService(-1, services), -1); // two: none
    EXPECT_EQ(PreselectedCostDiffService(7, services), 7);
    // The right group alone is not enough: once allocated, the service drops out.
    services.back().IsAllocable = true;
    EXPECT_FALSE(IsValidCostDiffService(7, services));
}

namespace {
// Services is a member so that a test can change the list before it builds its dialog. Each test
// gets a new fixture object and with it the five original services.
class CostAllocSetupDialog : public TAgendaTest {
protected:
    TServiceList Services = FiveServices();
    void SetUp() override
    {
        TAgendaTest::SetUp();
        // DbSettings is shared by the tests and one of them leaves 5 in it, so each starts again
        // from 2.
        DbSettings.StatementPriceDecPlaces = 2;
    }
    // Returns -1 when the setting has no row in the database, which tells "never stored" from a
    // stored number.
    static int32_t StoredDecimals() { return dmDBGlobal->GetSysInteger(QStringLiteral("StatementPriceDecPlaces"), -1); }
};
} // namespace

TEST_F(CostAllocSetupDialog, TheUserChoosesAStepAndDecimalsWhichAreStoredOnOK)
{
    // The step of 10 hundredths selects "0,10 €". The -1 stands for no service chosen yet, so the
    // single valid one is preselected.
    TdlgCostAllocSetup dialog(10, -1, Services);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie rozúčtovania"));
    EXPECT_EQ(dialog.cboxRoundingPrecision->count(), 4);
    EXPECT_EQ(dialog.cboxRoundingPrecision->currentText(), QStringLiteral("0,10 €"));
    EXPECT_EQ(dialog.lbCostDiffService->text(), QStringLiteral("Centové vyrovnania dať do služby"));
    EXPECT_EQ(dialog.cboxCostDiffService->count(), 1);
    EXPECT_EQ(dialog.cboxCostDiffService->currentText(), QStringLiteral("Fond opráv"));
    EXPECT_EQ(dialog.edDecimalPlaces->text(), QStringLiteral("2"));
    // The number cannot be typed, just stepped, so it stays within the range of the spin box.
    EXPECT_TRUE(dialog.edDecimalPlaces->isReadOnly());
    EXPECT_EQ(dialog.lbDecimalPlaces->text(), QStringLiteral("des. miesta"));

    dialog.cboxRoundingPrecision->setCurrentIndex(3); // 1,00 €
    // Three steps lead from 2 to 5; the fourth has to change nothing.
    dialog.udDecimalPlaces->stepUp();
    dialog.udDecimalPlaces->stepUp();
    dialog.udDecimalPlaces->stepUp();
    dialog.udDecimalPlaces->stepUp(); // stops at 5
    EXPECT_EQ(dialog.edDecimalPlaces->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.lbDecimalPlaces->text(), QStringLiteral("des. miest"));
    SaveScreenshot(dialog, "cost-alloc-setup-dialog.png");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog hands the step and the service back in its fields, while the decimals are stored
    // by the dialog itself.
    EXPECT_EQ(dialog.RoundingStep, 100);
    EXPECT_EQ(dialog.CostDiffServiceId, 3);
    EXPECT_EQ(StoredDecimals(), 5);
    // The value in memory has to follow the stored one, or the running program would go on with 2
    // decimals.
    EXPECT_EQ(DbSettings.StatementPriceDecPlaces, 5);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(CostAllocSetupDialog, WithoutAServiceOKIsRefusedAndNothingIsStored)
{
    // A second valid service, so there is no single one to preselect and the user has to choose.
    Services.push_back(Services[3]);
    Services.back().ServiceId = 7;
    Services.back().Name = QStringLiteral("Rezerva");
    TdlgCostAllocSetup dialog(1, -1, Services);
    dialog.show();
    EXPECT_EQ(dialog.cboxCostDiffService->count(), 2);
    EXPECT_EQ(dialog.cboxCostDiffService->currentIndex(), -1);
    // Changes the decimals to 3 before the refused OK, so that a store made ahead of the check
    // would be noticed.
    dialog.udDecimalPlaces->stepUp();
    dialog.btnOK->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Centové vyrovnania dať do služby - Zadajte nejaký údaj."));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    // Neither the database nor DbSettings has taken over the 3: the service is checked before
    // anything is written.
    EXPECT_EQ(StoredDecimals(), -1);
    EXPECT_EQ(DbSettings.StatementPriceDecPlaces, 2);

    dialog.cboxCostDiffService->setCurrentIndex(1);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.CostDiffServiceId, 7);
    EXPECT_EQ(dialog.RoundingStep, 1);
    // The refused OK left the dialog's own value alone, so the second OK stores the 3 stepped to
    // before it.
    EXPECT_EQ(StoredDecimals(), 3);
}

TEST_F(CostAllocSetupDialog, AnEmptyServiceListSaysWhatToDo)
{
    EXPECT_FALSE(RepairFundGroupName().isEmpty());
    TdlgCostAllocSetup dialog(10, -1, Services);
    dialog.show();
    // Checked while the dialog is shown: in a hidden dialog the label would count as invisible in
    // any case.
    EXPECT_FALSE(dialog.lbCostDiffServiceHint->isVisible()) << "a service to choose";
    dialog.close();

    // Allocating the services of group 2, the repair fund, leaves no valid service for the list.
    for (TServiceRec &service : Services)
        if (service.ServiceGroupId == 2)
            service.IsAllocable = true;
    TdlgCostAllocSetup empty(10, -1, Services);
    empty.show();
    EXPECT_EQ(empty.cboxCostDiffService->count(), 0);
    EXPECT_TRUE(empty.lbCostDiffServiceHint->isVisible());
    // The hint names the group as the database calls it, so it still matches the services module
    // after the group is renamed.
    EXPECT_EQ(empty.lbCostDiffServiceHint->text(), NoCostDiffServiceHint(RepairFundGroupName()));
    EXPECT_EQ(NoCostDiffServiceHint(QStringLiteral("Fond opráv a údržby")),
              QStringLiteral("Zoznam je prázdny: v module Služby pridajte do skupiny\n„Fond opráv a údržby“ službu "
                             "s rozúčtovaním nákladov\n„Nerozúčtovať“ a potom ju tu vyberte."));
    // The label's rectangle is mapped into the dialog's coordinates first; its own position is
    // relative to its parent widget.
    const QRect hint(empty.lbCostDiffServiceHint->mapTo(&empty, QPoint(0, 0)), empty.lbCostDiffServiceHint->size());
    EXPECT_TRUE(empty.rect().contains(hint));
    // A label smaller than its size hint would cut the text, which has three lines.
    EXPECT_GE(empty.lbCostDiffServiceHint->height(), empty.lbCostDiffServiceHint->sizeHint().height());
    EXPECT_GE(empty.lbCostDiffServiceHint->width(), empty.lbCostDiffServiceHint->sizeHint().width());
    SaveScreenshot(empty, "cost-alloc-setup-dialog-no-service.png");
}

TEST_F(CostAllocSetupDialog, ALockedYearOnlyShowsTheSettings)
{
    // Set before the dialog is built, which then shows the stored choices with OK disabled.
    IsLockedYear = true;
    TdlgCostAllocSetup dialog(50, 3, Services);
    dialog.show();
    EXPECT_EQ(dialog.cboxRoundingPrecision->currentText(), QStringLiteral("0,50 €"));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.btnCancel->isEnabled());
    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The lock and Cancel leave the setting without a row in the database.
    EXPECT_EQ(StoredDecimals(), -1);
}

TEST_F(CostAllocSetupDialog, ACrownYearOffersNoStepOfACent)
{
    // Switches the opened year to 2008, the last one before Slovakia took the euro, so the dialog
    // has to offer crowns.
    ResetOpenedDatabaseValues(2008);
    TdlgCostAllocSetup dialog(10, 3, Services);
    dialog.show();
    ASSERT_EQ(dialog.cboxRoundingPrecision->count(), 3);
    EXPECT_EQ(dialog.cboxRoundingPrecision->itemText(0), QStringLiteral("0,10 Sk"));
    // The step of 10 is the first choice here but the second in a euro year, so the dialog has to
    // select it by value and not by position.
    EXPECT_EQ(dialog.cboxRoundingPrecision->currentText(), QStringLiteral("0,10 Sk"));
    EXPECT_EQ(dialog.lbCostDiffService->text(), QStringLiteral("Halierové vyrovnania dať do služby"));
    SaveScreenshot(dialog, "cost-alloc-setup-dialog-crowns.png");
}
