// The tree list and its helpers: tree order, reselection keys, top row and
// selection, check boxes, kept-expanded rows, cell looks, the name search,
// the columns' widths, the work of measuring them and the figure columns.

#include "core/ui/TreeList.h"
#include "core/base/AmountFormat.h"
#include "core/ui/ListHeader.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TreeHelpers.h"
#include "tests/support/CutCells.h"
#include "tests/support/Screenshot.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// house
//   entrance 1: rooms 11, 12
//   entrance 2: room 21
struct THouseTree : testing::Test {
    TTreeList Tree;
    TTreeNode House, Entry1, Room11, Room12, Entry2, Room21;
    void SetUp() override
    {
        Tree.BeginUpdate();
        House = Tree.AddChild(NoNode, {nkHouse, -1, 0});
        Entry1 = Tree.AddChild(House, {nkEntry, 1, 0}, TCheckType::TriState, Qt::Checked);
        Room11 = Tree.AddChild(Entry1, {nkRoom, 11, 0}, TCheckType::CheckBox, Qt::Checked);
        Room12 = Tree.AddChild(Entry1, {nkRoom, 12, 1}, TCheckType::CheckBox, Qt::Checked);
        Entry2 = Tree.AddChild(House, {nkEntry, 2, 1}, TCheckType::TriState, Qt::Unchecked);
        Room21 = Tree.AddChild(Entry2, {nkRoom, 21, 2}, TCheckType::CheckBox, Qt::Unchecked);
        Tree.EndUpdate();
        Tree.FullExpand();
    }
    int32_t SelectedId() const { return Tree.Selected() == NoNode ? 0 : Tree.Data(Tree.Selected()).Id; }
};

} // namespace

TEST_F(THouseTree, WalksInTreeOrder)
{
    std::vector<TTreeNode> order;
    for (TTreeNode node = Tree.First(); node != NoNode; node = Tree.Next(node))
        order.push_back(node);
    EXPECT_EQ(order, (std::vector<TTreeNode>{House, Entry1, Room11, Room12, Entry2, Room21}));
    EXPECT_EQ(Tree.Last(), Room21);
    EXPECT_EQ(Tree.Prev(Entry2), Room12);
    EXPECT_EQ(Tree.Prev(Room11), Entry1);
    EXPECT_EQ(Tree.FindNode(nkRoom, 12), Room12);
    EXPECT_EQ(Tree.FindNodeByIndex(nkEntry, 1), Entry2);
}

TEST_F(THouseTree, ReselectKeyAfterADeletion)
{
    struct TCase {
        TTreeNode Selected;
        int32_t ExpectedId;
        TNodeKind ExpectedKind;
    };
    // The next sibling, else the row before in tree order.
    for (const TCase &c : {TCase{Room11, 12, nkRoom}, TCase{Room12, 11, nkRoom}, TCase{Room21, 2, nkEntry}}) {
        Tree.Select(c.Selected);
        const TNodeData key = TreeReselectKey(&Tree, -3, {}, nkNone);
        EXPECT_EQ(key.Id, c.ExpectedId);
        EXPECT_EQ(key.Kind, c.ExpectedKind);
    }
    const TNodeData current{nkRoom, 12, 1};
    EXPECT_EQ(TreeReselectKey(&Tree, 0, current, nkEntry), current);
    EXPECT_EQ(TreeReselectKey(&Tree, -2, current, nkEntry), (TNodeData{nkNone, -2, 0}));
    EXPECT_EQ(TreeReselectKey(&Tree, 21, current, nkRoom), (TNodeData{nkRoom, 21, 0}));
}

TEST_F(THouseTree, RestoreSelectsTheRowEvenWhenTheTopRowIsGone)
{
    TreeRestoreTopAndSelection(&Tree, {nkRoom, 21, 0}, {nkRoom, 99, 0}, 0);
    EXPECT_EQ(SelectedId(), 21);
    TreeRestoreTopAndSelection(&Tree, {nkRoom, 99, 0}, {nkNone, -1, 0}, 0);
    EXPECT_EQ(SelectedId(), 21); // no fallback asked: nothing changes
    TreeRestoreTopAndSelection(&Tree, {nkRoom, 99, 0}, {nkNone, -1, 0}, -1);
    EXPECT_EQ(Tree.Selected(), House);
    TreeRestoreTopAndSelection(&Tree, {nkNone, -4, 0}, {nkNone, -1, 0}, 0);
    EXPECT_EQ(Tree.Selected(), Room21);
    TreeSelectByKey(&Tree, {nkHouse, -1, 0}, {nkRoom, 0, 1});
    EXPECT_EQ(SelectedId(), 12);
}

TEST_F(THouseTree, SelectedRowAndItsNeighbours)
{
    EXPECT_EQ(TreeSelectedData(&Tree), nullptr);
    EXPECT_EQ(TreeSelectedKind(&Tree), nkNone);
    Tree.Select(Room11);
    EXPECT_EQ(TreeSelectedKind(&Tree), nkRoom);
    EXPECT_EQ(TreePrevSiblingData(&Tree), nullptr);
    ASSERT_NE(TreeNextSiblingData(&Tree), nullptr);
    EXPECT_EQ(TreeNextSiblingData(&Tree)->Id, 12);
    EXPECT_EQ(NodeParentData(&Tree, Room11)->Id, 1);
    EXPECT_EQ(TreeParentDataOf(&Tree, House), nullptr);
    EXPECT_EQ(NodeNextSiblingData(&Tree, Entry1)->Id, 2);
}

TEST_F(THouseTree, TriStateRowsFollowTheirChildren)
{
    Tree.SetCheckState(Room12, Qt::Unchecked);
    EXPECT_EQ(Tree.CheckState(Entry1), Qt::PartiallyChecked);
    Tree.SetCheckState(Room11, Qt::Unchecked);
    EXPECT_EQ(Tree.CheckState(Entry1), Qt::Unchecked);
    Tree.SetCheckState(Entry2, Qt::Checked);
    EXPECT_EQ(Tree.CheckState(Room21), Qt::Checked);
    // A click through the model on a partly ticked row ticks the branch.
    Tree.SetCheckState(Room11, Qt::Checked);
    Tree.Model()->setData(Tree.Model()->IndexOf(Entry1), Qt::PartiallyChecked, Qt::CheckStateRole);
    EXPECT_EQ(Tree.CheckState(Room12), Qt::Checked);
    EXPECT_EQ(Tree.CheckState(Entry1), Qt::Checked);
    // A read-only tree takes no clicks.
    Tree.SetReadOnly(true);
    EXPECT_FALSE(Tree.Model()->setData(Tree.Model()->IndexOf(Room21), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(Tree.Model()->flags(Tree.Model()->IndexOf(Room21)) & Qt::ItemIsUserCheckable);
}

TEST_F(THouseTree, KeptKindsCannotBeCollapsed)
{
    Tree.SetKeepExpandedKinds({nkHouse});
    Tree.collapse(Tree.Model()->IndexOf(House));
    EXPECT_TRUE(Tree.isExpanded(Tree.Model()->IndexOf(House)));
    Tree.collapse(Tree.Model()->IndexOf(Entry1));
    EXPECT_FALSE(Tree.isExpanded(Tree.Model()->IndexOf(Entry1)));
}

TEST_F(THouseTree, CellsAskTheFormForTextsAndLooks)
{
    Tree.SetColumns(
        {{QStringLiteral("Názov"), 100, Qt::AlignLeft, 0}, {QStringLiteral("Suma"), 60, Qt::AlignRight, 7}});
    Tree.SetOnGetText([](const TNodeData &data, int column) {
        return column == 0 ? QStringLiteral("Riadok %1").arg(data.Id)
                           : (data.Id == 12 ? QString() : QStringLiteral("5,00"));
    });
    Tree.SetOnGetLook([](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkRoom) {
            look.Bold = true;
            look.TextColor = QColor(128, 128, 128);
            look.Hint = column == 0 ? QStringLiteral("Zadajte hodnotu") : QString();
        }
    });
    const QModelIndex room = Tree.Model()->IndexOf(Room11, 0);
    EXPECT_EQ(room.data().toString(), QStringLiteral("Riadok 11"));
    EXPECT_TRUE(room.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(room.data(Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
    EXPECT_EQ(room.data(Qt::ToolTipRole).toString(), QStringLiteral("Zadajte hodnotu"));
    EXPECT_FALSE(Tree.Model()->IndexOf(House).data(Qt::FontRole).isValid());
    EXPECT_EQ(Tree.Model()->IndexOf(Room11, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));

    Tree.Select(Room11);
    EXPECT_EQ(TreeSelectedText(&Tree, 0, 1), QStringLiteral("Riadok 11  -  5,00"));
    Tree.Select(Room12);
    EXPECT_EQ(TreeSelectedText(&Tree, 0, 1), QStringLiteral("Riadok 12"));
    EXPECT_EQ(TreeSelectedText(&Tree, 0, 5), QStringLiteral("Riadok 12"));
}

TEST(TreeSearch, FindsOwnersByTheBeginningOrAnyPartOfTheName)
{
    TTreeList tree;
    const std::vector<QStringList> owners = {
        {QStringLiteral("NOVÁK")}, {QStringLiteral("IVANOV")}, {QStringLiteral("Kováč"), QStringLiteral("NOVÁKOVÁ")}};
    tree.BeginUpdate();
    for (int i = 0; i < static_cast<int>(owners.size()); ++i)
        tree.AddChild(NoNode, {nkRoom, i + 1, i});
    tree.EndUpdate();
    const auto names = [&](const TNodeData &data) { return owners[data.Index]; };

    SearchTimer()->stop();
    EXPECT_EQ(TreeSearchByName(&tree, nkRoom, QStringLiteral("Nov"), true, names, 1), 2);
    EXPECT_EQ(tree.Data(tree.Selected()).Id, 1);
    EXPECT_TRUE(SearchTimer()->isActive());
    EXPECT_EQ(TreeSearchByName(&tree, nkRoom, QStringLiteral("Nov"), true, names, 2), 2);
    EXPECT_EQ(tree.Data(tree.Selected()).Id, 3);
    EXPECT_EQ(TreeSearchByName(&tree, nkRoom, QStringLiteral("*nov"), true, names, 2), 3);
    EXPECT_EQ(tree.Data(tree.Selected()).Id, 2);
    EXPECT_EQ(TreeSearchByName(&tree, nkRoom, QStringLiteral("Nov"), true, names, 0), 0);
    EXPECT_EQ(TreeSearchByName(&tree, nkOwner, QStringLiteral("Nov"), true, names, 1), 0);
}

TEST(TreeLooks, GridLinesAndTheKeptTintOfASelectedRow)
{
    TTreeList tree;
    tree.resize(200, 120);
    tree.SetColumns({{QString(), 80, Qt::AlignLeft, 0}, {QString(), 80, Qt::AlignLeft, 0}});
    tree.SetOnGetText([](const TNodeData &, int) { return QString(); });
    const QColor tint(200, 0, 0), line(0, 0, 200);
    tree.SetOnGetLook([&](const TNodeData &data, int column, TCellLook &look) {
        look.SelectedBackground = data.Id == 1 ? tint : QColor();
        look.LineRight = column == 0;
        look.LineColor = line;
    });
    tree.BeginUpdate();
    tree.AddChild(NoNode, {nkBookEntry, 1, 0});
    tree.AddChild(NoNode, {nkBookEntry, 2, 1});
    tree.EndUpdate();
    tree.show();
    tree.Select(tree.First());
    QImage image = tree.viewport()->grab().toImage();
    const QRect first = tree.visualRect(tree.Model()->IndexOf(tree.First(), 0));
    EXPECT_EQ(image.pixelColor(first.center()), tint);
    EXPECT_EQ(image.pixelColor(first.right(), first.center().y()), line);
}

// A house row and an owner's row under it, each with a name in the first
// column, an amount in the second and "x" in a third (when there is one).
struct TreeColumns : testing::Test {
    std::vector<QString> Names{QStringLiteral("Novák Ján"), QStringLiteral("Horváthová Mária")};
    std::vector<QString> Amounts{QStringLiteral("10,00"), QStringLiteral("-99 999 999,99")};
    TTreeList Tree;

    // The tree of that width and those columns, its names' column set by
    // fill and its amounts' column fitted, shown.
    void Show(int width, std::vector<TTreeColumn> columns, void (TTreeList::*fill)(int))
    {
        Tree.resize(width, 160);
        Tree.SetColumns(std::move(columns));
        Tree.SetOnGetText([this](const TNodeData &data, int column) {
            return column == 0 ? Names[data.Index] : column == 1 ? Amounts[data.Index] : QStringLiteral("x");
        });
        (Tree.*fill)(0);
        Tree.SetFitColumns({1});
        Tree.BeginUpdate();
        const TTreeNode house = Tree.AddChild(NoNode, {nkHouse, -1, 0});
        Tree.AddChild(house, {nkOwner, 2, 1});
        Tree.EndUpdate();
        Tree.FullExpand();
        Tree.show();
        QCoreApplication::processEvents();
    }
    // The owner's name becomes longer than any column here.
    void LengthenName()
    {
        Names[1] = QStringLiteral("Horváthová-Kráľovičová Mária Magdaléna, rod. Šťastná, Bratislava-Petržalka");
        Tree.Repaint();
        QCoreApplication::processEvents();
    }
};

TEST_F(TreeColumns, OneColumnFillsTheViewSeveralKeepTheirWidths)
{
    TTreeList tree;
    tree.resize(320, 120);
    tree.SetOnGetText([](const TNodeData &, int) { return QStringLiteral("Vchod 1"); });
    tree.AddChild(NoNode, {nkEntry, 1, 0});
    tree.show();
    // The default single column, and one set explicitly, narrower than the view.
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width());
    tree.SetColumns({{QStringLiteral("Priestor"), 60, Qt::AlignLeft, 0}});
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width());
    tree.resize(500, 120);
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width());

    // A figure column wider than the widest amount keeps its width too.
    tree.SetColumns(
        {{QString(), 90, Qt::AlignLeft, 0}, {QString(), 70, Qt::AlignLeft, 0}, {QString(), 130, Qt::AlignRight, 0}});
    EXPECT_EQ(tree.columnWidth(0), 90);
    EXPECT_EQ(tree.columnWidth(1), 70);
    EXPECT_EQ(tree.columnWidth(2), 130);
    tree.SetColumns({{QString(), 40, Qt::AlignLeft, 0}});
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width());
}

// Columns of the same widths set again, as a tab does on each activation,
// keep the width the user gave one, whatever their captions; columns of
// other widths take theirs.
TEST(TreeColumnWidths, TheSameColumnsSetAgainKeepAWidthTheUserGave)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    TTreeList tree;
    tree.resize(600, 160);
    tree.SetHeaderShown(true);
    tree.SetColumns({{QStringLiteral("Vlastník"), 150}, {QStringLiteral("2010"), 90, right}});
    tree.SetFitColumns({1});
    tree.show();
    QCoreApplication::processEvents();
    tree.header()->resizeSection(0, 230);
    tree.header()->resizeSection(1, 140);
    tree.SetColumns({{QStringLiteral("Vlastník"), 150}, {QStringLiteral("2011"), 90, right}});
    EXPECT_EQ(tree.columnWidth(0), 230);
    EXPECT_EQ(tree.columnWidth(1), 140);
    tree.SetColumns({{QStringLiteral("Vlastník"), 160}, {QStringLiteral("2011"), 90, right}});
    EXPECT_EQ(tree.columnWidth(0), 160);
}

// A fitted column and a figure column that the user widens with the mouse
// keep that width while the window changes size, as from a screen of 1024
// pixels to one of 1366 and back, under the list's own header and under a
// report-style one (the money journal's, the documents').
TEST(TreeColumnWidths, AColumnWidenedByHandKeepsItsWidthWhenTheWindowChangesSize)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    for (const bool reportStyle : {false, true}) {
        SCOPED_TRACE(reportStyle ? "report-style header" : "the list's own header");
        QWidget window;
        auto *tree = new TTreeList;
        (new QVBoxLayout(&window))->addWidget(tree);
        if (reportStyle)
            new TListHeader(tree, 2);
        tree->SetHeaderShown(true);
        tree->SetColumns({{QStringLiteral("Popis operácie"), 200},
                          {QStringLiteral("Číslo"), 30, right},
                          {QStringLiteral("Príjem"), 60, right},
                          {QStringLiteral("Výdavok"), 60, right}});
        tree->SetFillColumn(0);
        tree->SetFitColumns({1});
        tree->SetOnGetText([](const TNodeData &, int column) {
            return column == 0   ? QStringLiteral("Úhrada zálohy")
                   : column == 1 ? QStringLiteral("12")
                                 : QStringLiteral("3 888,00");
        });
        tree->BeginUpdate();
        tree->AddChild(NoNode, {nkBookEntry, 1, 0});
        tree->EndUpdate();
        window.resize(1024, 698);
        window.show();
        QCoreApplication::processEvents();

        std::map<int, int> widened;
        for (const int column : {1, 2}) {
            QHeaderView *header = tree->header();
            const int edge = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
            widened[column] = header->sectionSize(column) + 40;
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, header->height() / 2));
            QTest::mouseMove(header->viewport(), QPoint(edge + 40, header->height() / 2));
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, header->height() / 2));
            ASSERT_EQ(tree->columnWidth(column), widened[column]) << column;
        }
        for (const int width : {1366, 1024}) {
            window.resize(width, 698);
            QCoreApplication::processEvents();
            for (const auto &[column, shown] : widened)
                EXPECT_EQ(tree->columnWidth(column), shown) << "column " << column << " at " << width;
        }
    }
}

// A fitted column and a figure column follow what they show: wide for the
// widest amounts, as narrow again as a fresh list for ordinary ones; a
// column the user widened keeps that width, wider only while a longer
// amount needs it. A list of wider amounts shows them whole in every figure column.
TEST(TreeColumnWidths, FittedColumnsFollowWhatTheyShowWidenedOnesKeepTheirWidths)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QString amount = QStringLiteral("3 888 Sk");
    TTreeList tree;
    tree.resize(700, 160);
    tree.SetHeaderShown(true);
    tree.SetColumns({{QStringLiteral("Služba"), 150},
                     {QStringLiteral("Cena"), 40, right},
                     {QStringLiteral("Záloha"), 40, right},
                     {QStringLiteral("Zostatok"), 40, right}});
    tree.SetFillColumn(0);
    tree.SetFitColumns({1, 2});
    tree.SetOnGetText([&](const TNodeData &, int column) { return column == 0 ? QStringLiteral("Teplo") : amount; });
    const auto fill = [&](const QString &shown) {
        amount = shown;
        tree.BeginUpdate();
        tree.Clear();
        tree.AddChild(NoNode, {nkServiceAdvance, 1, 0});
        tree.EndUpdate();
        return std::vector<int>{tree.columnWidth(1), tree.columnWidth(2), tree.columnWidth(3)};
    };
    tree.show();
    const std::vector<int> ordinary = fill(QStringLiteral("3 888 Sk"));
    const std::vector<int> widest = fill(FormatAmountN(2, -KWidestAmount) + QStringLiteral(" Sk"));
    EXPECT_GT(widest[0], ordinary[0]);
    EXPECT_GT(widest[1], ordinary[1]);
    EXPECT_EQ(fill(QStringLiteral("3 888 Sk")), ordinary);
    EXPECT_EQ(CutCells(tree).join(u'\n'), QString());

    tree.header()->resizeSection(2, ordinary[1] + 50);
    EXPECT_EQ(fill(QStringLiteral("3 888 Sk"))[1], ordinary[1] + 50);
    EXPECT_EQ(fill(FormatAmountN(2, -KWidestAmount) + QStringLiteral(" Sk"))[1], widest[1]);
    EXPECT_EQ(fill(QStringLiteral("3 888 Sk")), (std::vector<int>{ordinary[0], ordinary[1] + 50, ordinary[2]}));

    const QString billions = FormatAmountN(2, -9999999999.99);
    fill(billions);
    EXPECT_EQ(CutCells(tree), QStringList(billions + QStringLiteral(" @ 3")));
    tree.SetWidestAmount(9999999999.99);
    EXPECT_EQ(CutCells(tree).join(u'\n'), QString());
}

// A fitted column measures its texts in the list's font, each text once
// while the font stays: a text changed in place is measured anew, and a
// larger font widens the column.
TEST_F(TreeColumns, AFittedColumnMeasuresItsTextsInTheListsFont)
{
    Show(600, {{QString(), 120}, {QString(), 20, Qt::AlignRight | Qt::AlignVCenter}, {QString(), 50}},
         &TTreeList::SetFillColumn);
    const int plain = Tree.columnWidth(1);
    Amounts[1] = QStringLiteral("-99 999 999 999,99");
    Tree.Repaint();
    const int longer = Tree.columnWidth(1);
    EXPECT_GT(longer, plain);
    QFont larger = Tree.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    Tree.setFont(larger);
    EXPECT_GT(Tree.columnWidth(1), longer);
}

// The names' column takes the width the other columns leave free, follows
// the view and a widened column, and grows past the view for a longer name
// (the view scrolls); an amount column grows to its widest amount.
TEST_F(TreeColumns, TheNamesColumnFillsTheFreeWidthAndNoTextIsCut)
{
    Show(420, {{QString(), 120}, {QString(), 60, Qt::AlignRight | Qt::AlignVCenter}, {QString(), 50}},
         &TTreeList::SetFillColumn);
    const auto used = [&] { return Tree.columnWidth(0) + Tree.columnWidth(1) + Tree.columnWidth(2); };
    EXPECT_EQ(used(), Tree.viewport()->width());
    EXPECT_GT(Tree.columnWidth(1), 60);
    EXPECT_EQ(Tree.columnWidth(2), 50);
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());

    Tree.resize(600, 160);
    EXPECT_EQ(used(), Tree.viewport()->width());
    Tree.setColumnWidth(2, 120);
    EXPECT_EQ(used(), Tree.viewport()->width());

    LengthenName();
    EXPECT_GT(used(), Tree.viewport()->width());
    EXPECT_GT(Tree.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());
    SaveScreenshot(Tree, QStringLiteral("tree-columns.png"));
}

// A names' column that cuts: it takes the width the amounts leave free and
// no more, so a name longer than that is cut with "…" while every amount
// stays in view, whole, without scrolling sideways.
TEST_F(TreeColumns, ACuttingNamesColumnKeepsTheAmountsInView)
{
    Show(320, {{QString(), 200}, {QString(), 60, Qt::AlignRight | Qt::AlignVCenter}}, &TTreeList::SetCutFillColumn);
    EXPECT_EQ(Tree.columnWidth(0) + Tree.columnWidth(1), Tree.viewport()->width());
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());

    LengthenName();
    EXPECT_EQ(Tree.columnWidth(0) + Tree.columnWidth(1), Tree.viewport()->width());
    EXPECT_EQ(Tree.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(CellsOutOfView(Tree).join(u'\n'), QString());
    EXPECT_EQ(CutCells(Tree), QStringList(Names[1] + QStringLiteral(" @ 0")));
    SaveScreenshot(Tree, QStringLiteral("tree-columns-cut.png"));
}

namespace {

// The cells laid out to learn their widths, counted.
class TCountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable int Measured = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++Measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
};

// A list of a large house: 100 entrances of 30 owners, the names' column
// filling the view and a fitted description column whose longest text is
// on one owner's row near the end.
struct TreeMeasuring : testing::Test {
    static constexpr int KLongRow = 2950;
    TTreeList Tree;
    TCountingDelegate *Delegate = new TCountingDelegate(&Tree);
    QString Long = QStringLiteral("Úhrada zálohy za december a nedoplatku z vyúčtovania za rok 2011");

    void SetUp() override
    {
        Tree.resize(400, 300);
        Tree.setItemDelegate(Delegate);
        Tree.SetColumns({{QString(), 120}, {QString(), 60}});
        Tree.SetOnGetText([this](const TNodeData &data, int column) {
            if (column == 0)
                return QStringLiteral("%1 %2")
                    .arg(data.Kind == nkEntry ? QStringLiteral("Vchod") : QStringLiteral("Vlastník"))
                    .arg(data.Id);
            return data.Kind == nkOwner && data.Id == KLongRow ? Long : QStringLiteral("Úhrada");
        });
        Tree.SetFillColumn(0);
        Tree.SetFitColumns({1});
        Tree.BeginUpdate();
        for (int e = 0; e < 100; ++e) {
            const TTreeNode entrance = Tree.AddChild(NoNode, {nkEntry, e, e});
            for (int o = 0; o < 30; ++o)
                Tree.AddChild(entrance, {nkOwner, e * 30 + o, o});
        }
        Tree.EndUpdate();
        Tree.show();
        QCoreApplication::processEvents();
    }
    void ExpandAllOneByOne()
    {
        for (TTreeNode entrance : Tree.Children(NoNode))
            Tree.expand(Tree.Model()->IndexOf(entrance));
        QCoreApplication::processEvents();
    }
};

} // namespace

// Asking the cells again lays out a few cells of each measured column, not
// every row; expanding the rows one by one measures them once afterwards.
TEST_F(TreeMeasuring, ARepaintOrAnExpansionLaysOutAFewCellsNotEveryRow)
{
    Tree.FullExpand();
    Delegate->Measured = 0;
    Tree.Repaint();
    EXPECT_LE(Delegate->Measured, 10);

    Tree.collapseAll();
    QCoreApplication::processEvents();
    Delegate->Measured = 0;
    ExpandAllOneByOne();
    EXPECT_LE(Delegate->Measured, 20);
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());
}

// A re-sort fills the same rows in another order: no row is asked for its
// text to measure the columns again, and every column keeps its width; a
// filling of other rows measures them.
TEST_F(TreeMeasuring, ARefillInANewOrderAsksNoRowAndKeepsTheWidths)
{
    ExpandAllOneByOne();
    const std::vector<int> widths = {Tree.columnWidth(0), Tree.columnWidth(1)};
    int asked = 0;
    const TGetTextFn text = Tree.Model()->OnGetText;
    Tree.SetOnGetText([&](const TNodeData &data, int column) {
        ++asked;
        return text(data, column);
    });
    const auto refill = [&](bool reversed) {
        asked = 0;
        Tree.BeginUpdate();
        Tree.Clear();
        for (int i = 0; i < 100; ++i) {
            const int e = reversed ? 99 - i : i;
            const TTreeNode entrance = Tree.AddChild(NoNode, {nkEntry, e, e});
            for (int o = 0; o < 30; ++o)
                Tree.AddChild(entrance, {nkOwner, e * 30 + o, o});
        }
        Tree.EndUpdate();
        return asked;
    };
    Tree.RefillInNewOrder();
    EXPECT_EQ(refill(true), 0);
    EXPECT_EQ((std::vector<int>{Tree.columnWidth(0), Tree.columnWidth(1)}), widths);
    EXPECT_GE(refill(false), 100); // every entrance, expanded or not
}

// The column fits its longest text wherever it lies among the rows shown:
// far below the view, once its entrance is expanded.
TEST_F(TreeMeasuring, AFittedColumnHoldsItsLongestTextWhereverItLies)
{
    EXPECT_LT(Tree.columnWidth(1), Tree.fontMetrics().horizontalAdvance(Long));
    ExpandAllOneByOne();
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());
    EXPECT_GE(Tree.columnWidth(1), Tree.fontMetrics().horizontalAdvance(Long));
    Tree.Repaint();
    EXPECT_EQ(CutCells(Tree).join(u'\n'), QString());
}

// Every figure column (aligned right) of a list shows the widest amounts,
// ±99 999 999,99 in bold too, whole beside its caption, whatever width the
// list gives it and whatever the size of the view.
TEST(TreeFigures, EveryFigureColumnShowsTheWidestAmountsWhole)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<QString> amounts = {FormatAmountN(2, -99999999.99), FormatAmountN(2, 99999999.99),
                                          FormatAmountN(2, 10)};
    struct TCase {
        const char *Name;
        std::vector<TTreeColumn> Columns;
        void (TTreeList::*Fill)(int);
        int Width;
    };
    const std::vector<TCase> cases = {
        {"narrow columns",
         {{QStringLiteral("Popis"), 150},
          {QStringLiteral("Príjem"), 40, right},
          {QStringLiteral("Zostatok"), 85, right}},
         nullptr,
         300},
        {"maximised, the names filling",
         {{QString(), 150}, {QStringLiteral("Zostatok"), 85, right}, {QStringLiteral("Celkový dlh"), 90, right}},
         &TTreeList::SetFillColumn,
         1600},
        {"the names cut", {{QString(), 200}, {QString(), 60, right}}, &TTreeList::SetCutFillColumn, 260},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TTreeList tree;
        tree.resize(c.Width, 200);
        tree.SetColumns(c.Columns);
        tree.SetHeaderShown(true);
        tree.SetOnGetText([&](const TNodeData &data, int column) {
            return column == 0 ? QStringLiteral("Vlastník %1").arg(data.Id) : amounts[data.Index];
        });
        tree.SetOnGetLook([](const TNodeData &data, int, TCellLook &look) { look.Bold = data.Kind == nkHouse; });
        if (c.Fill)
            (tree.*c.Fill)(0);
        tree.BeginUpdate();
        const TTreeNode house = tree.AddChild(NoNode, {nkHouse, -1, 0});
        for (int i = 0; i < static_cast<int>(amounts.size()); ++i)
            tree.AddChild(house, {nkOwner, i + 1, i});
        tree.EndUpdate();
        tree.FullExpand();
        tree.show();
        QCoreApplication::processEvents();
        QStringList cut = CutCells(tree);
        cut.removeIf([](const QString &cell) { return cell.endsWith(QStringLiteral(" @ 0")); });
        EXPECT_EQ(cut.join(u'\n'), QString());
        for (int column = 1; column < static_cast<int>(c.Columns.size()); ++column)
            EXPECT_GE(tree.columnWidth(column), tree.header()->sectionSizeHint(column)) << column;
    }
}
