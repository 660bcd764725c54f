/*
 * Lets the user choose a database and year from those found in a data folder. The constructor
 * fills Databases, so SelectByName works on a dialog that is never shown; the tree is built only
 * at showing. Tree rows hold an index into Databases, and the callbacks for text, look and hint
 * read the entry through it. A selected row is copied to SelectedDatabase, which the caller reads
 * after the dialog is accepted. Grouping relies on years with the same FileName standing next to
 * each other in Databases.
 */
#include "app/shell/dlgOpen.h"

#include "app/shell/TrialsProgressWindow.h"

#include "core/state/OpenedDatabase.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QColor KGrey(128, 128, 128);
// Logical index of the column for the expand buttons. It must match the order given to SetColumns,
// since painting, colouring and the click test all use it.
constexpr int KExpandColumn = 2;
constexpr int KIndentation = 24;

// The chooser's tree. The style leaves the expand buttons' column of a
// selected row without children (an older year) unselected but for a thin
// strip; the whole column is painted again as the row's selected (empty)
// cell after the row, so the whole row shows selected.
class TDatabaseTree : public TTreeList {
public:
    using TTreeList::TTreeList;
    // The hint of a row: why its year may not be opened.
    std::function<QString(const QModelIndex &index)> OnToolTip;

protected:
    // Off the rows, indexAt gives an invalid index, which the callback has to cope with. An empty
    // text hides a hint left from another row, and returning true keeps the tree's own hint
    // handling out.
    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && OnToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const QString text = OnToolTip(indexAt(help->pos()));
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text, viewport());
            return true;
        }
        return TTreeList::viewportEvent(event);
    }

    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        TTreeList::drawRow(painter, option, index);
        // Rows with children are left alone, because painting their cell again would cover the
        // expand button.
        if (!ShowsSelection() || model()->hasChildren(index) ||
            !selectionModel()->isRowSelected(index.row(), index.parent()))
            return;
        QStyleOptionViewItem cell = option;
        // Takes its left edge and width from the column and its top and height from the row. The
        // cell has no text, so painting it after the row hides nothing.
        cell.rect = QRect(columnViewportPosition(KExpandColumn), option.rect.top(), columnWidth(KExpandColumn),
                          option.rect.height());
        cell.state |= QStyle::State_Selected;
        itemDelegate()->paint(painter, cell, index.siblingAtColumn(KExpandColumn));
    }
};
} // namespace

TdlgOpen::TdlgOpen(const QString &dataDir, QWidget *parent, TDatabaseNames names) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgOpen"));
    setWindowTitle(QStringLiteral("Otvoriť"));
    {
        // The hourglass and the progress window last only as long as the listing and are gone
        // before the controls are built.
        const THourglass hourglass;
        TTrialsProgressWindow trials(parent);
        ListDatabases(dataDir, &Databases, names, {},
                      [&trials](const TTrialsProgress &progress) { trials.Tell(progress); });
    }

    auto *group = new QGroupBox(QStringLiteral("Otvoriť"), this);
    auto *tree = new TDatabaseTree(group);
    // Cause is empty for a database that can be opened, so such a row shows no hint.
    tree->OnToolTip = [this, tree](const QModelIndex &index) {
        const TTreeNode node = tree->Model()->NodeOf(index);
        return node == NoNode ? QString() : Databases[tree->Data(node).Index].Cause;
    };
    vst = tree;
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({{QStringLiteral("Objekt"), 260},
                     {QStringLiteral("Rok"), 70, Qt::AlignCenter},
                     {QStringLiteral("Staršie roky"), 2 * KIndentation},
                     {QStringLiteral("Názov súboru"), 140}});
    vst->SetHeaderShown(true);
    // The expand buttons of the older years sit in a column of their own,
    // which shows no text to indent; a child row's indentation (twice the
    // button's) fits it whole. The file name fills the rest of the width.
    QHeaderView *header = vst->header();
    // At least 2 * 24 = 48 pixels, or more if the column's heading needs it.
    header->resizeSection(KExpandColumn, std::max(2 * KIndentation, header->sectionSizeHint(KExpandColumn)));
    header->setStretchLastSection(true);
    vst->setTreePosition(KExpandColumn);
    vst->setIndentation(KIndentation);
    vst->SetReadOnly(true);
    vst->SetOnGetText([this](const TNodeData &d, int column) { return CellText(d.Kind, d.Index, column); });
    vst->SetOnGetLook([this](const TNodeData &d, int column, TCellLook &look) {
        // A row of an older year is grey except in the button column; a top row is grey only in
        // the file name.
        const bool grey = d.Kind == nkDatabaseYear ? column != KExpandColumn : column == 3;
        if (grey)
            look.TextColor = KGrey;
        // A light line under the last year of each association.
        const auto next = static_cast<size_t>(d.Index) + 1;
        // For files A, A, B the line goes under the second A. The bounds test also leaves the last
        // entry without one.
        if (next < Databases.size() && Databases[next].FileName != Databases[d.Index].FileName) {
            look.LineBelow = true;
            look.LineColor = QColor(220, 220, 220);
        }
    });
    // The filter sees a mouse press before the tree does, so FExpandColumnClicked is already up to
    // date when doubleClicked arrives.
    vst->viewport()->installEventFilter(this);
    connect(vst, &TTreeList::NodeChanged, this, [this](TTreeNode node) { NodeChanged(node); });
    connect(vst, &QTreeView::doubleClicked, this, [this] {
        // Two quick clicks on an expand button are meant for the branch and must not open the
        // database.
        if (btnOpen->isEnabled() && !FExpandColumnClicked)
            btnOpen->click();
    });

    btnOpen = new QPushButton(QStringLiteral("Otvoriť"), group);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnOpen->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zrušiť"), group);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnOpen, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnClose);
    auto *inner = new QVBoxLayout(group);
    inner->addWidget(vst);
    inner->addLayout(buttons);
    lbWhy = new QLabel(this);
    lbWhy->setObjectName(QStringLiteral("lbWhy"));
    lbWhy->setWordWrap(true);
    lbWhy->hide();
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(lbWhy);
    outer->addWidget(group);
    resize(640, 360);
}

// On success SelectedDatabase holds the entry found, without any row being selected in the tree.
bool TdlgOpen::SelectByName(const QString &name)
{
    return ::SelectByName(Databases, name, &SelectedDatabase);
}

// An empty text hides the label again.
void TdlgOpen::TellWhy(const QString &text)
{
    lbWhy->setText(text);
    lbWhy->setVisible(!text.isEmpty());
}

// Places the dialog only when it goes from hidden to visible, in the middle of the available area
// of the main window's screen. Without a parent it uses its own screen.
void TdlgOpen::setVisible(bool visible)
{
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : this;
    if (visible && !isVisible() && anchor->screen()) {
        // Applies pending layout changes before size() is read below, for instance after TellWhy
        // has shown its label.
        if (layout())
            layout()->activate();
        // Its frame, before it is shown, as wide as the main window's.
        QRect placed(QPoint(), size() + anchor->frameGeometry().size() - anchor->size());
        // If the main window's frame adds 16 x 39, a 640 x 360 dialog counts as 656 x 399. On an
        // available area of 1920 x 1040 its frame then starts at (632, 320). move() takes the
        // frame's corner, so no further correction is needed.
        placed.moveCenter(anchor->screen()->availableGeometry().center());
        move(placed.topLeft());
    }
    QDialog::setVisible(visible);
}

void TdlgOpen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FillTree();
}

bool TdlgOpen::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a double-click event in place of the second press, so both kinds must update the
    // flag. The event is only observed; the tree still handles it.
    if (watched == vst->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        FExpandColumnClicked = vst->header()->logicalIndexAt(mouse->position().toPoint().x()) == KExpandColumn;
    }
    return QDialog::eventFilter(watched, event);
}

QString TdlgOpen::CellText(int kind, int index, int column) const
{
    const TDatabaseInfo &info = Databases[index];
    // Older years are indented with spaces only when there are several associations; a single one
    // is shown as a flat list.
    const bool child = kind == nkDatabaseYear && RootCount > 1;
    switch (column) {
    case 0:
        return (child ? QStringLiteral("   ") : QString()) + info.Name +
               (info.Damaged ? QStringLiteral(" (poškodený súbor)") : QString());
    case 1:
        return (child ? QStringLiteral("    ") : QString()) + QString::number(info.Year) + QStringLiteral("  ");
    case 3:
        return DatabaseFileNameOf(info);
    default:
        return QString();
    }
}

// Entries A 2024, A 2023, B 2024 give a top row A (index 0) with one child (index 1) and a top row
// B (index 2), so RootCount is 2. Only neighbours are compared: the same FileName further down
// would start another top row.
void TdlgOpen::FillTree()
{
    vst->BeginUpdate();
    vst->Clear();
    RootCount = 0;
    TTreeNode root = NoNode;
    for (size_t i = 0; i < Databases.size(); ++i) {
        const bool newRoot = i == 0 || Databases[i].FileName != Databases[i - 1].FileName;
        if (newRoot) {
            root = vst->AddChild(NoNode, {nkDatabase, -1, static_cast<int32_t>(i)});
            ++RootCount;
        } else {
            vst->AddChild(root, {nkDatabaseYear, -1, static_cast<int32_t>(i)});
        }
    }
    vst->EndUpdate();
    // A single association is shown with all its years open and no button on its top row; several
    // start collapsed.
    if (RootCount == 1) {
        vst->FullExpand();
        vst->setRootIsDecorated(false);
    } else {
        vst->collapseAll();
        vst->setRootIsDecorated(true);
    }
    SelectCurrent();
    // Set directly as well, because when no row could be selected the button must not keep an
    // earlier state.
    btnOpen->setEnabled(vst->Selected() != NoNode);
    vst->setFocus();
}

void TdlgOpen::SelectCurrent()
{
    // A file that may not be opened now (damaged, in use, not readable) is
    // never chosen for the user: Enter would open it.
    TTreeNode firstSound = NoNode;
    for (TTreeNode node = vst->First(); node != NoNode; node = vst->Next(node)) {
        const TDatabaseInfo &info = Databases[vst->Data(node).Index];
        // Tested before the comparison below, so even the current database is passed over if it
        // can't be opened now.
        if (!info.Cause.isEmpty())
            continue;
        // The years of an association share FileName, so the year has to match too.
        if (info.FileName == CurrentDatabase.FileName && info.Year == CurrentDatabase.Year) {
            vst->Select(node);
            return;
        }
        if (firstSound == NoNode)
            firstSound = node;
    }
    // If every entry has a Cause, nothing is selected and FillTree disables the open button.
    if (firstSound != NoNode)
        vst->Select(firstSound);
}

// Cause plays no part here: a row that SelectCurrent passes over can still be chosen by the user.
// Without a node only the button changes, and SelectedDatabase keeps its former value, so it
// counts only after acceptance or a successful SelectByName.
void TdlgOpen::NodeChanged(int node)
{
    bool enabled = false;
    if (node != NoNode) {
        const TNodeData &d = vst->Data(node);
        if (d.Kind == nkDatabase || d.Kind == nkDatabaseYear) {
            SelectedDatabase = Databases[d.Index];
            enabled = true;
        }
    }
    btnOpen->setEnabled(enabled);
}
