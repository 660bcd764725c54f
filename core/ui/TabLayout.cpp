/*
 * Builds the two-sided face of a tab and afterwards keeps the split between the sides fitted to
 * their lists. LayOutTab() returns the row and the stretch factors it used, which
 * ShareWidthByNeeds() hands to a helper object. That object turns every resize, show or new
 * measurement into one queued recalculation, which writes pixel widths into the row as stretch
 * factors. The repaint timer stands apart from this.
 */
#include "core/ui/TabLayout.h"

#include "core/ui/Tab.h"
#include "core/ui/TreeList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TTabSides LayOutTab(TfrmTab *tab, QToolBar *toolBar, const std::vector<QWidget *> &treeSide,
                    const std::vector<QWidget *> &editorSide, int treeStretch, int editorStretch)
{
    auto *left = new QWidget(tab->pnlForm);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // The last widget of the tree side (the tree) takes the height.
    for (size_t i = 0; i < treeSide.size(); ++i)
        leftLayout->addWidget(treeSide[i], i + 1 == treeSide.size() ? 1 : 0);
    auto *right = new QWidget(tab->pnlForm);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : editorSide)
        rightLayout->addWidget(widget);
    rightLayout->addWidget(tab->pnlOkCancel);
    // Takes the spare height, so the group boxes and the buttons stay together at the top.
    rightLayout->addStretch();
    // A window smaller than the editor scrolls it instead of squeezing its
    // fields into each other.
    auto *editor = new QScrollArea(tab->pnlForm);
    editor->setObjectName(QStringLiteral("sbxEditor"));
    editor->setFrameShape(QFrame::NoFrame);
    editor->setWidgetResizable(true);
    editor->setWidget(right);
    editor->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the widget's background filling on.
    right->setAutoFillBackground(false);
    auto *columns = new QHBoxLayout;
    columns->addWidget(left, treeStretch);
    columns->addWidget(editor, editorStretch);
    auto *layout = new QVBoxLayout(tab->pnlForm);
    layout->addWidget(toolBar);
    layout->addLayout(columns, 1);
    return {columns, left, editor, treeStretch, editorStretch};
}

namespace {

// Shares the sides' width by their lists' needs once the events pending are
// handled; lives as long as the tree side.
class TWidthSharing : public QObject {
public:
    TWidthSharing(const TTabSides &sides, TTreeList *treeList, TTreeList *editorList)
        : QObject(sides.TreeSide), FSides(sides), FTreeList(treeList), FEditorList(editorList)
    {
        for (TTreeList *list : {treeList, editorList}) {
            connect(list, &TTreeList::ColumnsMeasured, this, [this] { ShareSoon(); });
            list->installEventFilter(this);
        }
        sides.TreeSide->installEventFilter(this);
        sides.EditorSide->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            ShareSoon();
        return QObject::eventFilter(watched, event);
    }

private:
    // Keeps the stretch factors first given: Share() overwrites the row's own with pixel widths,
    // so the ratio could not be read back from there.
    TTabSides FSides;
    TTreeList *FTreeList;
    TTreeList *FEditorList;
    bool FDue = false;

    void ShareSoon()
    {
        // A request that finds another one waiting adds nothing, so a burst of resizes costs one
        // Share().
        if (std::exchange(FDue, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before sharing, so that a resize caused by Share() can queue a further
                // round.
                FDue = false;
                Share();
            },
            Qt::QueuedConnection);
    }
    // What the side needs: its list's need and what lies around the list.
    static int Need(const QWidget *side, const TTreeList *list)
    {
        // For example, a list needing 300 in a side 420 wide, itself 400 wide, gives 300 + 420 -
        // 400 = 320.
        return list->NeededWidth() + side->width() - list->width();
    }
    void Share()
    {
        const int width = FSides.Row->contentsRect().width() - FSides.Row->spacing();
        if (!FTreeList->isVisible() || !FEditorList->isVisible() || FTreeList->NodeCount() == 0 ||
            FEditorList->NodeCount() == 0 || width <= 0)
            return;
        const int treeNeed = Need(FSides.TreeSide, FTreeList);
        const int editorNeed = Need(FSides.EditorSide, FEditorList);
        const int left = width - treeNeed - editorNeed;
        // With needs of 300 (tree) and 500 (editor) and stretches 1 and 3, a width of 1000 leaves
        // 200 over: the editor gets 500 + 200 * 3 / 4 = 650, the tree 350. A width of 700 is 100
        // short: with a least tree width of 250 the editor gets min(500, 450) = 450 and the tree
        // 250.
        const int editor = left >= 0
                               ? editorNeed + left * FSides.EditorStretch / (FSides.TreeStretch + FSides.EditorStretch)
                               : std::min(editorNeed, width - FSides.TreeSide->minimumSizeHint().width());
        const int tree = width - editor;
        if (tree <= 0 || editor <= 0)
            return;
        // The resizes that activate() causes come back through eventFilter(); meeting the same
        // factors here ends that circle.
        if (FSides.Row->stretch(FSides.Row->indexOf(FSides.TreeSide)) == tree &&
            FSides.Row->stretch(FSides.Row->indexOf(FSides.EditorSide)) == editor)
            return;
        // The two factors add up to the row's free width, so each stands for its side's width in
        // pixels.
        FSides.Row->setStretchFactor(FSides.TreeSide, tree);
        FSides.Row->setStretchFactor(FSides.EditorSide, editor);
        FSides.Row->activate(); // the lists sized at once
    }
};

} // namespace

void ShareWidthByNeeds(const TTabSides &sides, TTreeList *treeList, TTreeList *editorList)
{
    // Owned by the tree side, its parent, and deleted with it. Both lists must exist, as the
    // constructor connects to them at once.
    new TWidthSharing(sides, treeList, editorList);
}

// The timer is returned stopped and belongs to the tab. Starting it again before it fires only
// restarts it, so several starts in a row flip the widgets once. The widgets are kept as bare
// pointers and must live as long as the timer may fire.
QTimer *NewRepaintTimer(TfrmTab *tab, std::vector<QWidget *> widgets)
{
    auto *timer = new QTimer(tab);
    timer->setSingleShot(true);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, tab, [tab, widgets] {
        for (QWidget *widget : widgets)
            widget->setVisible(!widget->isVisible());
        tab->UpdateControls();
    });
    return timer;
}
