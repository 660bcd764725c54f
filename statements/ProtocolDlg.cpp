/*
 * Shows the messages of one category as a flat table. On show, LoadRows reads them into FLines,
 * has ProtocolRows turn them into FRows and adds one node per line that carries its index. The
 * text and look callbacks and the heading delegate find their row by that index, so FLines, FRows
 * and the nodes must be renewed together. LoadRows also measures the longest texts; FitTo widens
 * the dialog by them, and SizeTextColumns divides the room again whenever the viewport is resized.
 */
#include "statements/ProtocolDlg.h"

#include "core/ui/Colors.h"
#include "core/ui/TreeList.h"
#include "core/ui/WindowWidth.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The width of "Objekt" when its texts need less or the messages need the
// room.
constexpr int KSubjectLeast = 190;

// A heading spans the columns: its text starts in the "Sekcia" column and
// runs on over the empty "Objekt" column and further when it is longer; its
// subject starts in the "Hlásenie" column, or two spaces after a longer
// text. Every cell draws its own part.
class THeadingTextDelegate : public QStyledItemDelegate {
public:
    // The rows are held by reference: the dialog makes the delegate while FRows is still empty,
    // and LoadRows later refills the same vector.
    THeadingTextDelegate(TTreeList *tree, const std::vector<TProtocolRow> &rows)
        : QStyledItemDelegate(tree), FTree(tree), FRows(rows)
    {
    }

    // Each cell of a heading lays out both whole texts at the same places in the view and clips
    // them to its own rectangle, so the pieces join into one line across the column borders.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TTreeNode node = FTree->Model()->NodeOf(index);
        const int32_t at = node == NoNode ? -1 : FTree->Data(node).Index;
        // Ordinary lines, and nodes whose index has no row, are drawn the standard way.
        if (at < 0 || at >= int32_t(FRows.size()) || !FRows[at].IsHeading) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // With its text emptied the style draws the background and the selection only; otherwise
        // the cell's own text would show under the running one.
        cell.text.clear();
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        // The cell's left edge less its column's position in the viewport is the shift between
        // painter and viewport coordinates. With it a cell can compute where any other column
        // begins, also when the view is scrolled; the 4 is a margin before the text.
        const int origin = option.rect.left() - FTree->columnViewportPosition(index.column());
        const auto columnLeft = [&](int column) { return origin + FTree->columnViewportPosition(column) + 4; };
        const QFontMetrics metrics(cell.font);
        const QString &heading = FRows[at].Texts[pcSection];
        const QString &subject = FRows[at].Texts[pcText];
        const int headingLeft = columnLeft(pcSection);
        // With columns of 28, 140 and 190 pixels, unscrolled, the heading starts at 32 and the
        // subject column's text at 362. A heading 150 wide with its two spaces ends at 182, so the
        // subject stays at 362; one 400 wide pushes it to 432.
        const int subjectLeft = std::max(columnLeft(pcText), headingLeft + metrics.horizontalAdvance(heading + "  "));
        // The subject may run on over the "Rozdiel" column, which ProtocolRows leaves empty in
        // headings. When a long heading already reaches past this edge, the max below keeps the
        // width from going negative.
        const int right = origin + FTree->columnViewportPosition(pcDifference) + FTree->columnWidth(pcDifference);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(cell.font);
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int top = option.rect.top(), height = option.rect.height();
        painter->drawText(QRect(headingLeft, top, subjectLeft - headingLeft, height), Qt::AlignLeft | Qt::AlignVCenter,
                          heading);
        painter->drawText(QRect(subjectLeft, top, std::max(0, right - subjectLeft), height),
                          Qt::AlignLeft | Qt::AlignVCenter, subject);
        painter->restore();
    }

private:
    TTreeList *FTree;
    const std::vector<TProtocolRow> &FRows;
};

} // namespace

TdlgProtocol::TdlgProtocol(int32_t category, QWidget *parent) : QDialog(parent), FCategory(category)
{
    setObjectName(QStringLiteral("dlgProtocol"));
    setWindowTitle(QStringLiteral("Protokol"));
    setSizeGripEnabled(true);
    setMinimumSize(650, 200);
    resize(900, 420);

    vst = new TTreeList(this);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetReadOnly(true);
    vst->SetHeaderShown(true);
    vst->setRootIsDecorated(false);
    vst->SetColumns({{QString(), 28},
                     {QStringLiteral("Sekcia"), 140},
                     {QStringLiteral("Objekt"), KSubjectLeast},
                     {QStringLiteral("Hlásenie"), 360},
                     {QStringLiteral("Rozdiel"), 90, Qt::AlignRight | Qt::AlignVCenter}});
    vst->header()->setStretchLastSection(false);
    // "Hlásenie" alone stretches and takes what the others leave, which is why SizeTextColumns
    // sets the width of "Objekt" only.
    vst->header()->setSectionResizeMode(pcText, QHeaderView::Stretch);
    vst->SetFitColumns({pcDifference}); // the widest difference whole
    // The filter sits on the viewport because its width, without frame and scroll bar, is what the
    // columns share.
    vst->viewport()->installEventFilter(this);
    auto *headingText = new THeadingTextDelegate(vst, FRows);
    // The icon column is left out: its cells hold no running text and keep the tree's own drawing.
    for (const int column : {pcSection, pcSubject, pcText, pcDifference})
        vst->setItemDelegateForColumn(column, headingText);
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        // LoadRows replaces FRows before it clears the tree, so an old node's index can lie past
        // the end for a moment; such a node gives an empty text.
        return data.Index >= 0 && data.Index < int32_t(FRows.size()) ? FRows[data.Index].Texts[column] : QString();
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (data.Index < 0 || data.Index >= int32_t(FRows.size()))
            return;
        const TProtocolRow &row = FRows[data.Index];
        if (row.IsHeading) {
            look.Bold = true;
            look.TextColor = GroupRowTextColor;
            if (row.IsFirst)
                look.Background = GroupRowColor;
        }
        // Independent of the heading branch: ProtocolRows has already chosen the column and the
        // ranking, and 0 means no icon.
        if (column == row.IconColumn && row.IconRanking > 0)
            look.Icon = RankingIcon(row.IconRanking);
    });

    btnClose = new QPushButton(QStringLiteral("OK"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vst);
    layout->addLayout(buttons);
}

// Ranking 1 takes the first picture and 3 the last; a value outside 1 to 3 gives an empty icon.
// The first call needs a running QApplication, whose style supplies the pictures.
QIcon TdlgProtocol::RankingIcon(int32_t ranking)
{
    // Made once, so that every row shows the same picture.
    static const QIcon icons[] = {QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                  QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                  QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)};
    return ranking >= 1 && ranking <= 3 ? icons[ranking - 1] : QIcon();
}

void TdlgProtocol::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(ProtocolCaption(FCategory));
    // Must come before FitTo, which works with the text widths measured here. The messages are
    // read again at each show that the program itself causes.
    LoadRows();
    if (const QScreen *screen = this->screen())
        FitTo(screen->availableGeometry());
    vst->setFocus();
}

bool TdlgProtocol::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst->viewport() && event->type() == QEvent::Resize)
        SizeTextColumns();
    // The event is only observed; the viewport still handles its resize itself.
    return QDialog::eventFilter(watched, event);
}

int TdlgProtocol::OtherColumnsWidth() const
{
    return vst->columnWidth(pcIcon) + vst->columnWidth(pcSection) + vst->columnWidth(pcDifference);
}

void TdlgProtocol::FitTo(const QRect &available)
{
    // With 258 pixels for the other columns, 250 for the longest subject, 600 for the longest
    // message and a viewport of 880, 228 are missing and a dialog 900 wide asks for 1128. A
    // negative result counts as 0, so the dialog is not asked to shrink.
    const int missing = OtherColumnsWidth() + FSubjectWhole + FTextWhole - vst->RowsViewportWidth();
    WidenWithin(*this, width() + std::max(0, missing), available);
    // Called directly because no resize event comes when the dialog keeps its width, though the
    // texts just loaded may need another division.
    SizeTextColumns();
}

void TdlgProtocol::SizeTextColumns()
{
    const TProtocolTextWidths widths =
        ProtocolTextWidths(vst->viewport()->width() - OtherColumnsWidth(), KSubjectLeast, FSubjectWhole, FTextWhole);
    // widths.Text needs no call, as the stretching column takes it by itself. An equal width is
    // skipped to spare a needless new layout.
    if (vst->columnWidth(pcSubject) != widths.Subject)
        vst->header()->resizeSection(pcSubject, widths.Subject);
}

void TdlgProtocol::LoadRows()
{
    FLines.clear();
    GetMessages(FCategory, &FLines);
    // FRows has to be ready before nodes are added, since the callbacks look up their texts in it.
    // It has one row per line in the same order, so i serves for both lists.
    FRows = ProtocolRows(FLines);
    vst->BeginUpdate();
    vst->Clear();
    for (std::size_t i = 0; i < FLines.size(); ++i)
        vst->AddChild(NoNode, {nkMessage, FLines[i].MessageId, int32_t(i)});
    vst->EndUpdate();
    // Measured after the nodes are in; both widths stay in use for later resizes until the next
    // load.
    FSubjectWhole = vst->ColumnTextWidth(pcSubject);
    FTextWhole = vst->ColumnTextWidth(pcText);
    if (vst->First() != NoNode)
        vst->Select(vst->First());
}
