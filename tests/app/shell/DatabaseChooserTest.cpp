// The database chooser: associations with their newest year first, the
// older years below, the current database selected.

#include "app/shell/Help.h"
#include "app/shell/dlgAbout.h"
#include "app/shell/dlgOpen.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeList.h"
#include "db/schema/NewDatabase.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/DamagedDatabases.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SlowReads.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A double click as the system delivers it: press, release, double click, release.
void DoubleClick(QWidget *widget, const QPoint &pos)
{
    // The single click comes first, so whatever one click does by itself has already happened when
    // the double click arrives.
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

class ChooserFixture : public testing::Test {
protected:
    QTemporaryDir Dir;
    // Built from Dir and so declared after it, as members are initialised in that order. The slash
    // at the end lets a bare file name be appended.
    QString DataDir = Dir.path() + QStringLiteral("/");

    // CurrentDatabase is global and decides which row the chooser selects, so a value left by
    // another test would change the result; it is emptied on both sides of a test.
    void SetUp() override { CurrentDatabase = {}; }
    void TearDown() override { CurrentDatabase = {}; }
    // Creates empty files. That is enough with TDatabaseNames::Skip, where the chooser goes by the
    // file names; without it, such files are listed as damaged.
    void Files(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            QFile file(DataDir + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // The rows as "column 0|column 1|column 3", in tree order.
    static QStringList Rows(const TdlgOpen &dialog)
    {
        // The walk also reaches older years below a collapsed association, so the result does not
        // depend on what is expanded. Column 2 is left out; it is the one with the expand buttons.
        QStringList rows;
        for (TTreeNode node = dialog.vst->First(); node != NoNode; node = dialog.vst->Next(node))
            rows << dialog.vst->Text(node, 0) + QLatin1Char('|') + dialog.vst->Text(node, 1) + QLatin1Char('|') +
                        dialog.vst->Text(node, 3);
        return rows;
    }
};

} // namespace

TEST_F(ChooserFixture, OneAssociationShowsItsNewestYearWithTheOlderOnesExpanded)
{
    // Dom.dxy has no year in its extension and must not appear. The other three are created out of
    // order to show that the chooser sorts them.
    Files({"Dom.d10", "Dom.d12", "Dom.d11", "Dom.dxy"});
    CurrentDatabase = {QStringLiteral("Dom"), QStringLiteral("Dom"), 2011, QStringLiteral(".d11")};
    TdlgOpen dialog(DataDir, nullptr, TDatabaseNames::Skip);
    dialog.show();
    EXPECT_EQ(dialog.RootCount, 1);
    EXPECT_EQ(Rows(dialog), (QStringList{QStringLiteral("|2012  |Dom.d12"), QStringLiteral("|2011  |Dom.d11"),
                                         QStringLiteral("|2010  |Dom.d10")}));
    EXPECT_EQ(dialog.vst->Data(dialog.vst->First()).Kind, nkDatabase);
    // With a single association there is nothing to fold, so the tree has no expand buttons and
    // the older years carry no indent.
    EXPECT_FALSE(dialog.vst->rootIsDecorated());
    // The current database wins over the newest year: 2011 is selected although 2012 stands above
    // it.
    EXPECT_EQ(dialog.SelectedDatabase.Year, 2011);
    EXPECT_TRUE(dialog.btnOpen->isEnabled());
    dialog.close();
}

// A damaged file is listed as such and never chosen for the user, also when
// it is the newest year: Enter opens the newest sound year, and with no
// sound file nothing is chosen.
TEST_F(ChooserFixture, ADamagedFileIsListedButNeverChosenForTheUser)
{
    MakeNewDatabase(DataDir + QStringLiteral("Dom.d11"), TBookkeeping::SingleEntry);
    Files({"Dom.d12", "Blok.d12"}); // empty files: no database
    {
        TdlgOpen dialog(DataDir, nullptr);
        dialog.show();
        const QStringList rows = Rows(dialog);
        ASSERT_EQ(rows.size(), 3);
        // An empty file cannot supply a title, so the file name Blok stands in front of the mark.
        // For Dom only the end of the row is compared, leaving open which title precedes the mark.
        EXPECT_EQ(rows[0], QStringLiteral("Blok (poškodený súbor)|2012  |Blok.d12"));
        EXPECT_TRUE(rows[1].endsWith(QStringLiteral(" (poškodený súbor)|2012  |Dom.d12"))) << rows[1].toStdString();
        EXPECT_FALSE(rows[2].contains(QStringLiteral("poškodený"))) << rows[2].toStdString();
        // No database is current and the first two rows are damaged, so the selection falls to the
        // third row, Dom of 2011.
        EXPECT_EQ(dialog.SelectedDatabase.FileName, QStringLiteral("Dom"));
        EXPECT_EQ(dialog.SelectedDatabase.Year, 2011);
        SaveScreenshot(dialog, QStringLiteral("chooser-damaged-files.png"));
        // Enter in the tree accepts the dialog with the selected row, as the Open button would.
        QTest::keyClick(dialog.vst, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.SelectedDatabase.Year, 2011);
    }
    // Now just the two empty files are left, so there is no row to select and Open is disabled.
    QFile::remove(DataDir + QStringLiteral("Dom.d11"));
    TdlgOpen dialog(DataDir, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.vst->Selected(), NoNode);
    EXPECT_FALSE(dialog.btnOpen->isEnabled());
    dialog.close();
}

// A year damaged deep inside, past its first pages, is listed damaged too
// and never chosen, its cause the hint of its row; while the listing tries
// the files, a window says so, which file and how many are done.
TEST_F(ChooserFixture, AYearDamagedDeepInsideIsListedDamagedWhileAWindowTellsTheTrials)
{
    const QString damaged = DataDir + QStringLiteral("Dom.d12");
    MakeNewDatabase(DataDir + QStringLiteral("Dom.d11"), TBookkeeping::SingleEntry);
    MakeNewDatabase(damaged, TBookkeeping::SingleEntry);
    const QByteArray good = ReadFileBytes(damaged);
    // Searches from page 4 on, so the start of the file stays whole, and keeps the last page in
    // use whose first byte is 5. A page begins at its number times the page size: with pages of
    // 8192 bytes, page 100 begins at byte 819200.
    qsizetype lastData = 0;
    for (qsizetype number = 4; number < good.size() / PageSizeOf(good); ++number)
        if (good[number * PageSizeOf(good)] == 5 && PageInUse(good, number))
            lastData = number;
    ASSERT_GT(lastData, 0);
    // Changes a single byte, the first of the page found, from 5 to 6. The beginning of the file
    // stays as it was made, so only a trial that reads further can find the damage.
    ASSERT_TRUE(WriteFileBytes(damaged, WithBytesAt(good, lastData * PageSizeOf(good), QByteArray(1, 6))));
    QFile::copy(DataDir + QStringLiteral("Dom.d11"), DataDir + QStringLiteral("Dom.d10")); // untried too

    // The window, looked at while the trials run: they read slowly.
    QStringList told;
    bool pictured = false;
    QTimer look;
    // The constructor of the dialog runs the trials and returns when they are over, so their
    // window can be seen only from a timer that fires meanwhile.
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("dlgTrials") && widget->isVisible()) {
                told << widget->findChild<QLabel *>(QStringLiteral("lblTrials"))->text();
                // The timer fires every 50 ms and collects each text it sees, but one picture is
                // enough.
                if (!pictured) {
                    SaveScreenshot(widget->grab(), QStringLiteral("chooser-trials.png"));
                    pictured = true;
                }
            }
    });
    look.start(50);
    std::unique_ptr<TdlgOpen> dialog;
    {
        // Reads are slowed down only while the dialog is being built, to give the timer time to
        // see the window. The pointer outside the scope lets the dialog outlive the slowing.
        const TSlowReads slow(2000);
        dialog = std::make_unique<TdlgOpen>(DataDir, nullptr);
    }
    look.stop();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Skúšajú sa súbory databáz ("))) << told.front().toStdString();
    // Which file the window names at a tick depends on timing, so all texts are joined and
    // searched for "Dom.d1", the beginning that the three file names share.
    EXPECT_TRUE(told.join(QLatin1Char('|')).contains(QStringLiteral("Dom.d1"))) << told.join('|').toStdString();

    dialog->show();
    const QStringList rows = Rows(*dialog);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(" (poškodený súbor)|2012  |Dom.d12"))) << rows[0].toStdString();
    // 2012 is newest but damaged; of the sound years 2011 and 2010 the newer one is selected.
    EXPECT_EQ(dialog->SelectedDatabase.Year, 2011);
    EXPECT_TRUE(dialog->Databases[0].Cause.startsWith(QStringLiteral("Poškodený súbor databázy „") + damaged))
        << dialog->Databases[0].Cause.toStdString();
    // The cause is the hint of the damaged row, none of a sound one.
    const auto hintAt = [&](TTreeNode node) {
        // A tip left from an earlier call would be taken for the one of this row, so it has to be
        // gone first; the wait covers a tip that closes with a delay.
        QToolTip::hideText();
        QTest::qWait(0);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, KBusyMachineWaitMs));
        const QRect row = dialog->vst->visualRect(dialog->vst->Model()->IndexOf(node, 0));
        // Sends the tooltip event straight to the viewport at the middle of the row, so the mouse
        // need not rest there. A row without a hint leaves no tip visible, and the result is then
        // empty.
        QHelpEvent help(QEvent::ToolTip, row.center(), dialog->vst->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(dialog->vst->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hintAt(dialog->vst->First()), dialog->Databases[0].Cause);
    EXPECT_TRUE(hintAt(dialog->vst->Next(dialog->vst->First())).isEmpty());
    dialog->close();
}

TEST_F(ChooserFixture, TwoAssociationsAreCollapsedAndTheirOlderYearsIndented)
{
    Files({"Dom.d12", "Dom.d11", "blok.d99", "blok.d00"});
    TdlgOpen dialog(DataDir, nullptr, TDatabaseNames::Skip);
    dialog.show();
    EXPECT_EQ(dialog.RootCount, 2);
    // Sorted by name without regard to case; "00" is 2000, "99" is 1999.
    EXPECT_EQ(Rows(dialog), (QStringList{QStringLiteral("|2000  |blok.d00"), QStringLiteral("   |    1999  |blok.d99"),
                                         QStringLiteral("|2012  |Dom.d12"), QStringLiteral("   |    2011  |Dom.d11")}));
    EXPECT_TRUE(dialog.vst->rootIsDecorated());
    // Grey: the file name of a newest year, every text of an older one; a
    // line closes each association.
    const QColor grey(128, 128, 128);
    const TTreeModel *model = dialog.vst->Model();
    const struct {
        int row;
        int column;
        bool grey;
        bool lineBelow;
    } looks[] = {{0, 0, false, false}, {0, 1, false, false}, {0, 3, true, false}, {1, 0, true, true},
                 {1, 1, true, true},   {1, 3, true, true},   {2, 0, false, false}};
    // Puts the nodes in walk order, so the table can name rows by number: 0 and 2 are the newest
    // years, 1 and 3 the older ones. Row 0 has no line below it because row 1 still belongs to the
    // same association.
    std::vector<TTreeNode> nodes;
    for (TTreeNode node = dialog.vst->First(); node != NoNode; node = dialog.vst->Next(node))
        nodes.push_back(node);
    for (const auto &look : looks) {
        const TCellLook cell = model->LookOf(nodes[look.row], look.column);
        EXPECT_EQ(cell.TextColor == grey, look.grey) << look.row << ":" << look.column;
        EXPECT_EQ(cell.LineBelow, look.lineBelow) << look.row << ":" << look.column;
    }
    EXPECT_EQ(dialog.SelectedDatabase.FileName, QStringLiteral("blok")); // the first row
    // The name must match exactly, including case: Dom.d11 is found although it is an older year
    // below its association, while dom.d11 and an empty name are not.
    EXPECT_TRUE(dialog.SelectByName(QStringLiteral("Dom.d11")));
    EXPECT_EQ(dialog.SelectedDatabase.Year, 2011);
    EXPECT_FALSE(dialog.SelectByName(QStringLiteral("dom.d11")));
    EXPECT_FALSE(dialog.SelectByName(QString()));
    dialog.close();
}

TEST_F(ChooserFixture, DoubleClickingTheExpandButtonOnlyExpandsOrCollapses)
{
    Files({"Dom.d12", "Dom.d11", "Blok.d12", "Blok.d11"});
    TdlgOpen dialog(DataDir, nullptr, TDatabaseNames::Skip);
    dialog.show();
    // The positions below are taken from the laid out header and rows, so the window has to be on
    // the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, KBusyMachineWaitMs));
    const TTreeNode root = dialog.vst->First();
    const QModelIndex rootIndex = dialog.vst->Model()->IndexOf(root);
    const int y = dialog.vst->visualRect(rootIndex).center().y();
    // Gives the point in the middle of a column, at the height of the first row.
    const auto middleOf = [&](int column) {
        const QHeaderView *header = dialog.vst->header();
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, y);
    };
    // The expand button sits at the start of its column: a click on it expands the row.
    ASSERT_FALSE(dialog.vst->isExpanded(rootIndex));
    // Half an indentation into column 2 is where the tree draws the button of a top-level row.
    const QPoint button(dialog.vst->header()->sectionViewportPosition(2) + dialog.vst->indentation() / 2, y);
    QTest::mouseClick(dialog.vst->viewport(), Qt::LeftButton, {}, button);
    EXPECT_TRUE(dialog.vst->isExpanded(rootIndex));
    // What counts here is that the dialog stays open and is not accepted; whether the row ends up
    // expanded is not checked.
    DoubleClick(dialog.vst->viewport(), button);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The middle of the column lies away from the button, yet a double click there does not choose
    // the database either.
    DoubleClick(dialog.vst->viewport(), middleOf(2));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // In another column of the same row the double click chooses. Blok sorts before Dom, so the
    // first row is Blok with its newest year.
    DoubleClick(dialog.vst->viewport(), middleOf(0));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(DatabaseFileNameOf(dialog.SelectedDatabase), QStringLiteral("Blok.d12"));
}

TEST_F(ChooserFixture, EveryColumnHasItsTitleTheFileNameFillsTheWidthAndAWholeRowShowsSelected)
{
    Files({"Dom.d12", "Dom.d11", "Blok.d12", "Blok.d11"});
    TdlgOpen dialog(DataDir, nullptr, TDatabaseNames::Skip);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, KBusyMachineWaitMs));
    dialog.activateWindow();
    const QHeaderView *header = dialog.vst->header();
    QStringList titles;
    int width = 0;
    for (int column = 0; column < header->count(); ++column) {
        titles << dialog.vst->model()->headerData(column, Qt::Horizontal).toString();
        // The widths are added up so that their sum can be compared with the viewport: the columns
        // must leave no gap on the right and need no scrolling.
        width += header->sectionSize(column);
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Objekt"), QStringLiteral("Rok"), QStringLiteral("Staršie roky"),
                                   QStringLiteral("Názov súboru")}));
    EXPECT_EQ(width, dialog.vst->viewport()->width());
    dialog.resize(dialog.width() + 200, dialog.height());
    // The columns may follow the wider window only with a later event, so the check is repeated
    // until it holds or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(header->length(), dialog.vst->viewport()->width(), KBusyMachineWaitMs);

    // An older year's row: every column, the expand buttons' one too, in the
    // selection's colour.
    dialog.vst->FullExpand();
    // The second node is Blok of 2011. It needs the expansion above, because a row inside a
    // collapsed parent has no rectangle to take pixels from.
    const TTreeNode older = dialog.vst->Next(dialog.vst->First());
    ASSERT_EQ(dialog.vst->Data(older).Kind, nkDatabaseYear);
    dialog.vst->Select(older);
    const QRect row = dialog.vst->visualRect(dialog.vst->Model()->IndexOf(older));
    const QImage shot = dialog.vst->viewport()->grab().toImage();
    const QColor base = dialog.vst->palette().color(QPalette::Base);
    for (int column = 0; column < header->count(); ++column) {
        const int left = header->sectionViewportPosition(column);
        // Takes three points across each column, near both edges and in the middle, at two
        // heights. That makes 24 points over four columns, and one of them in the plain background
        // colour is enough to fail.
        for (const int x : {left + 1, left + header->sectionSize(column) / 2, left + header->sectionSize(column) - 2})
            for (const int y : {row.top() + 2, row.center().y()})
                EXPECT_NE(shot.pixelColor(x, y), base) << "column " << column << " at " << x << "," << y;
    }
}

TEST_F(ChooserFixture, AnEmptyDataFolderLeavesOnlyCancel)
{
    TdlgOpen dialog(DataDir, nullptr, TDatabaseNames::Skip);
    dialog.show();
    EXPECT_EQ(dialog.vst->NodeCount(), 0);
    // An empty tree has no row to select, so there is nothing to open.
    EXPECT_FALSE(dialog.btnOpen->isEnabled());
    dialog.close();
}

TEST_F(ChooserFixture, TheSplashCannotBeClosedButTheAboutBoxCan)
{
    TdlgAbout splash(DataDir, QString());
    // A box is closable unless told otherwise: the second one below keeps the default and closes
    // on a click and on Escape.
    splash.Closable = false;
    splash.show();
    EXPECT_EQ(splash.lbFileVersion->text(), QStringLiteral("Verzia 5.7.3"));
    EXPECT_TRUE(splash.lbFocName->text().isEmpty());
    QTest::mouseClick(&splash, Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.ShowTimeElapsed);
    // When the timer runs out, only ShowTimeElapsed changes and the splash stays visible; closing
    // it is up to whoever showed it. The short interval keeps the test quick.
    splash.tmrShowTime->setInterval(20);
    splash.tmrShowTime->start();
    QTRY_VERIFY_WITH_TIMEOUT(splash.ShowTimeElapsed, KBusyMachineWaitMs);
    EXPECT_TRUE(splash.isVisible());

    TdlgAbout about(DataDir, QString());
    about.show();
    // The click goes to a label inside the box, not to the box itself, and closes it all the same.
    // The same object can then be shown again.
    QTest::mouseClick(about.lbFocName, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(ChooserFixture, TheSplashEndsAfterItsTimeAlsoWhenClickedMeanwhile)
{
    // The test holds no pointer to the dialog that ShowSplash makes, so it looks among the visible
    // top-level windows. Null means that no splash is on the screen.
    const auto shownSplash = []() -> TdlgAbout * {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *about = qobject_cast<TdlgAbout *>(widget); about != nullptr && about->isVisible())
                return about;
        return nullptr;
    };
    bool clicked = false;
    bool stayed = false;
    // ShowSplash returns only when its time is over, so the click has to come from a timer started
    // before the call. At 30 ms it falls well inside the 400 ms of the splash.
    QTimer::singleShot(30, [&] {
        if (TdlgAbout *splash = shownSplash()) {
            // Tells apart a splash that was found from one that was not, so a failure shows
            // whether the click took place at all.
            clicked = true;
            QTest::mouseClick(splash->lbFileVersion, Qt::LeftButton);
            QTest::keyClick(splash, Qt::Key_Escape);
            stayed = splash->isVisible();
        }
    });
    QElapsedTimer elapsed;
    elapsed.start();
    ShowSplash(DataDir, QString(), 400);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(stayed);
    // The limit is below the 400 ms asked for, which leaves room for a timer that fires a little
    // early.
    EXPECT_GE(elapsed.elapsed(), 350);
    EXPECT_EQ(shownSplash(), nullptr);
}

TEST_F(ChooserFixture, TheAboutBoxNamesTheRecentDatabaseOrElseTheOpenOne)
{
    Files({"Dom.d12"});
    // The INI file names a database that is gone: no name at the first start.
    TdlgAbout first(DataDir, QStringLiteral("Zmazany.d12"));
    first.show();
    EXPECT_TRUE(first.lbFocName->text().isEmpty());
    first.close();
    // Later the open database is the current one.
    CurrentDatabase = {QStringLiteral("SVB Dom"), QStringLiteral("Dom"), 2012, QStringLiteral(".d12")};
    // The recent file is still missing, so the title comes from CurrentDatabase as set just
    // before.
    TdlgAbout later(DataDir, QStringLiteral("Zmazany.d12"));
    later.show();
    EXPECT_EQ(later.lbFocName->text(), QStringLiteral("SVB Dom"));
    later.close();
    // A recent file that is listed becomes the current database.
    CurrentDatabase = {};
    TdlgAbout found(DataDir, QStringLiteral("Dom.d12"));
    found.show();
    EXPECT_EQ(CurrentDatabase.FileName, QStringLiteral("Dom"));
    EXPECT_EQ(CurrentDatabase.Year, 2012);
    // The title of an empty file is not fixed here; the label and the global just have to agree.
    EXPECT_EQ(found.lbFocName->text(), CurrentDatabase.Name);
}

TEST_F(ChooserFixture, HelpOpensTheContextsPageOrTellsThatItIsNotInstalled)
{
    std::vector<TMessageRequest> boxes;
    TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    std::vector<QUrl> opened;
    const auto browser = OpenUrlInBrowser;
    // Collects the addresses in place of starting a browser; true reports that the page was
    // opened.
    OpenUrlInBrowser = [&](const QUrl &url) {
        opened.push_back(url);
        return true;
    };
    const QString help = HelpFileNameIn(Dir.path());
    // The help folder does not exist yet, so the call must end in a message with its path and open
    // nothing.
    ShowHelpContext(help, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Pomocník nie je nainštalovaný: v priečinku %1 nie sú jeho stránky.")
                                 .arg(QDir::toNativeSeparators(Dir.path() + QStringLiteral("/help"))));
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(opened.empty());

    // Pages exist for context 100 and for the index, none for context 1. So 100 opens 100.html,
    // and 1 falls back to index.html.
    QDir().mkpath(Dir.path() + QStringLiteral("/help"));
    for (const char *page : {"index.html", "100.html"}) {
        QFile file(Dir.path() + QStringLiteral("/help/") + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ShowHelpContext(help, 100);
    ShowHelpContext(help, 1);
    OpenUrlInBrowser = browser;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/help/100.html")));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith(QStringLiteral("/help/index.html")));
}
