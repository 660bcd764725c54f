// The house tree and the report dialog that every agenda shares, in a tab
// of the services agenda: the small house's rows with their owners, and a
// report of the tab opened from its "Náhľad" for the months chosen.

#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TreeList.h"
#include "core/ui/house/HouseTree.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/SmallHouse.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <optional>

namespace {

// The rows of the house tree with the owners of its rooms.
void FillHouseTree(TTreeList &tree, const THouseLists &lists)
{
    // The function keeps a reference to the lists and reads them whenever the tree asks for a
    // text, so the lists must outlive the tree.
    tree.SetOnGetText([&lists](const TNodeData &data, int) {
        return HouseRowText(data, lists.Entries, lists.Rooms, &lists.Owners, &lists.Persons);
    });
    tree.SetOnGetLook([](const TNodeData &data, int, TCellLook &look) { HouseRowLook(data, look, false); });
    AddHouseRows(&tree, lists.Entries, lists.Rooms);
    tree.FullExpand();
}

// Walks the tree from its first node until NoNode and takes column 0 of each row, so parents come
// before their children. An empty tree gives an empty list.
QStringList RowTexts(const TTreeList &tree)
{
    QStringList texts;
    for (TTreeNode node = tree.First(); node != NoNode; node = tree.Next(node))
        texts << tree.Text(node, 0);
    return texts;
}

// A report dialog as the tabs of services will have theirs: the rows of the
// house tree for the months chosen.
class TfrxHouseRows : public TReportDialog {
public:
    TfrxHouseRows(TReportMode mode, const THouseLists &lists, QWidget *parent)
        : TReportDialog(mode, QStringLiteral("Priestory domu"), QStringLiteral("HouseRows_EntryOnNewPage"),
                        FEntryOnNewPage, parent),
          FLists(lists)
    {
        // The period fields take row 0 of the report's group box; the layout is finished after
        // they are in.
        TFormGrid grid(grpbxReport);
        Period = new TReportPeriod(grid, 0, this);
        grid.Layout()->setColumnStretch(4, 1);
        FinishLayout();
    }

    // Public, so that a test can set the months as a user would.
    TReportPeriod *Period;

protected:
    // Fills a tree of its own that is not put on screen and prints its texts, so the report has
    // the same rows in the same order as the house tree. The period is read here, when the report
    // is prepared, and so follows what was chosen in the open dialog.
    TPreparedReport PrepareReport() override
    {
        TTreeList tree;
        FillHouseTree(tree, FLists);
        const QStringList texts = RowTexts(tree);
        // The rows and the dataset over them are locals that live until Prepare has returned the
        // finished report.
        const std::vector<QString> rows(texts.begin(), texts.end());
        TReport report(QStringLiteral("Priestory domu"));
        report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader"), 8)
            .AddText(QStringLiteral("MemoPeriod"), {0, 0, 190, 8}, QStringLiteral("Za obdobie: ") + Period->Text());
        // The dataset's name and its field's name together make the "[Rows.Text]" of the memo
        // below; renaming either one means changing the memo too.
        TRecordDataset<QString> lines(QStringLiteral("Rows"), rows,
                                      {{QStringLiteral("Text"), [](const QString &row) { return QVariant(row); }}});
        report.AddMasterData(QStringLiteral("mdRows"), 6, lines)
            .AddText(QStringLiteral("MemoRow"), {0, 0, 190, 6}, QStringLiteral("[Rows.Text]"));
        return report.Prepare();
    }

private:
    // Static, because the base class takes it in its constructor, before this class's own members
    // exist. One value is therefore shared by all dialogs of this type and outlasts each of them.
    inline static bool FEntryOnNewPage = false;
    // A reference, not a copy: the caller's lists must live as long as the dialog.
    const THouseLists &FLists;
};

class HouseKit : public TAgendaTest {
protected:
    // Optional, because the fixture's members are constructed before SetUp runs, while the house
    // is to be built after the base's SetUp.
    std::optional<TSmallHouse> House;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        House.emplace();
        House->AddOwners();
    }
};

TEST_F(HouseKit, TheHouseTreeShowsTheSmallHouseWithItsOwners)
{
    // The lists are const and get their content as they are constructed, so the house and its
    // owners must be stored by then.
    const THouseLists lists;
    TTreeList tree;
    FillHouseTree(tree, lists);
    // The house comes first, then its entry, then the rooms, each with its owner after the dash.
    EXPECT_EQ(RowTexts(tree),
              (QStringList{"SVB Lipová", "Lipová 12", "S - Garáž 1  -  Kováčová", "P - Byt 007  -  Novák"}));
    tree.resize(360, 160);
    tree.show();
    SaveScreenshot(tree, QStringLiteral("services-house-tree.png"));
}

TEST_F(HouseKit, ATabsPreviewOpensItsReportDialogForTheMonthsChosen)
{
    const THouseLists lists;
    // Collects what is previewed or printed; it has to exist before the action is triggered.
    TShownReports shown;
    QWidget form;
    // The action supplies only the mode. The lists and the parent are passed along to the dialog's
    // constructor.
    const TReportActions actions =
        NewReportActions(&form, [&](TReportMode mode) { ShowReportDialog<TfrxHouseRows>(mode, lists, &form); });
    QString caption;
    // Registered before the trigger, because the modal dialog is answered while trigger() is still
    // running. The caption is copied out for the checks that follow once the dialog is done.
    OnNextModal([&](TfrxHouseRows *report) {
        caption = report->windowTitle();
        report->Period->dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
        // Ticking the to-month after choosing March gives April, hence "03 - 04 / 2011" in the
        // expected header.
        report->Period->chkbxToPeriod->click();
        SaveScreenshot(*report, QStringLiteral("services-report-dialog.png"));
        report->btnPreview->click();
    });
    actions.Preview->trigger();
    EXPECT_EQ(caption, QStringLiteral("Náhľad"));
    // One preview and no print: the dialog's button decides where the report goes. The check also
    // guards the index 0 below.
    ASSERT_EQ(shown.Previewed.size(), 1u);
    EXPECT_TRUE(shown.Printed.empty());
    QStringList texts;
    for (const TPreparedItem &item : shown.Previewed[0].pages.at(0).items)
        texts << item.text;
    // The page header's memo comes first, then one memo for each row of the tree.
    EXPECT_EQ(texts, (QStringList{"Za obdobie: 03 - 04 / 2011", "SVB Lipová", "Lipová 12", "S - Garáž 1  -  Kováčová",
                                  "P - Byt 007  -  Novák"}));
}

} // namespace
