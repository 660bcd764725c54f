/*
 * Supplies the look of a documents tab and of the pickers that host it: colours, title strip,
 * columns, totals, filter bar and sizes. The functions keep no state of their own; they build
 * widgets for the caller to place, or restyle widgets passed in. NewDocumentFilterBar makes the
 * filter combos, ShowDocumentFilterLook colours them by their current choice, and
 * WatchDocumentFilterFocus reports the focus changes on which that colouring depends.
 */
#include "receivables/documents/DocumentTabLook.h"

#include "core/base/AmountFormat.h"
#include "core/rules/CurrencyFormat.h"
#include "core/ui/Colors.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/TreeList.h"
#include "core/ui/WindowWidth.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

// steps counts lightness on a scale of 240, while Qt uses 255. For -170 the integer division gives
// -180, so a lightness of 250 becomes 70. The clamp keeps the result valid for fromHsl. A grey has
// hue -1, which fromHsl accepts, and the alpha of the input is dropped.
QColor ShadedColor(const QColor &color, int steps)
{
    int h = 0, s = 0, l = 0;
    color.getHsl(&h, &s, &l);
    return QColor::fromHsl(h, s, std::clamp(l + steps * 255 / 240, 0, 255));
}

QColor DocumentPaleRed()
{
    return ColorFromBgr(0xE2E8FF);
}

QColor DocumentPaymentBack()
{
    return ColorFromBgr(0xF2FFFF);
}

QColor DocumentPaidBack()
{
    return ColorFromBgr(0xF7FFF7);
}

QColor DocumentFirstColumnBack()
{
    return ColorFromBgr(0xF5F7FF);
}

QColor DocumentGreyText()
{
    return ColorFromBgr(0x707070);
}

// Written blue-green-red: red F4, green 31, blue 00, an orange red.
QColor DocumentWarningText()
{
    return ColorFromBgr(0x0031F4);
}

QLabel *DocumentTitleStrip(const QString &title)
{
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("lbTitle"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: %1; color: %2; font-weight: bold;")
                             .arg(ColorFromBgr(0xFEFBFC).name(), ShadedColor(DocumentFirstColumnBack(), -170).name()));
    return label;
}

TTreeList *NewDocumentTree(QWidget *parent)
{
    auto *tree = new TTreeList(parent);
    tree->setObjectName(QStringLiteral("vst"));
    tree->setRootIsDecorated(false);
    tree->SetHeaderShown(true);
    return tree;
}

// The alignment and the starting width follow from what the column shows: dates are centred at 80
// pixels, amounts are right-aligned, and the rest are left-aligned at 90. FitDocumentColumns later
// overrides the widths of the partner and description columns.
TTreeColumn DocumentColumn(const TTreeList &tree, const char *caption, TDocumentColumn shown)
{
    const bool amount =
        shown == TDocumentColumn::Payment || shown == TDocumentColumn::Paid || shown == TDocumentColumn::Remaining;
    const bool date = shown == TDocumentColumn::IssueDate || shown == TDocumentColumn::MaturityDate;
    TTreeColumn column;
    column.Caption = QString::fromUtf8(caption);
    column.Alignment = (amount ? Qt::AlignRight : date ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    column.Width = date ? 80 : 90;
    if (amount) {
        // The margins of the text as the item views draw them, a pixel of the grid
        // line; the minus of an overpaid remainder.
        const int margins = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1) + 1;
        // Measured in the tree's own font, so a larger font widens the column. With a style margin
        // of 2, margins is 2 * (2 + 1) + 1 = 7 pixels; the width never falls below 90.
        const int widest = tree.fontMetrics().horizontalAdvance(FormatAmountN(2, -12345678.90)) + margins;
        column.Width = std::max(column.Width, widest);
    }
    return column;
}

// Only the tree has a stretch factor, so it takes up the spare height when the tab grows.
void LayDocumentTab(QWidget *form, QWidget *toolBar, QWidget *filter, QWidget *title, QWidget *tree, QBoxLayout *totals)
{
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(toolBar);
    layout->addWidget(filter);
    layout->addWidget(title);
    layout->addWidget(tree, 1);
    layout->addLayout(totals);
}

QLabel *DocumentTotalLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    label->setFrameShape(QFrame::StyledPanel);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

void ShowDocumentTotals(QLabel *total, QLabel *paid, QLabel *unpaid, const TDocumentTotals &totals,
                        const QWidget &colours)
{
    // The totals were converted to the currency of YearStart while being added up, so the colour
    // and the format must use the same date.
    const QString color = QStringLiteral("color: %1;")
                              .arg(CurrencyColorForDate(colours.palette().windowText().color(), YearStart).name());
    const std::pair<QLabel *, double> shown[] = {
        {total, totals.Payment}, {paid, totals.Paid}, {unpaid, totals.Unpaid()}};
    for (const auto &[label, amount] : shown) {
        label->setText(FormatConvertedAmount(YearStart, amount));
        label->setStyleSheet(color);
    }
}

void FitDocumentColumns(TTreeList &tree, int partnerColumn, int descriptionColumn, int width)
{
    // Worked example: at width 600 with the other columns taking 279, others is 300 and left is
    // 300, so the partner gets 120 and the description 180. Adding 50 before the division rounds
    // to the nearest pixel, and giving the description the rest makes the two add up exactly to
    // left. Below 80 pixels left stays at 80, split 32 and 48, and the columns may then exceed the
    // width.
    int others = 21;
    for (int i = 0; i < tree.header()->count(); ++i)
        if (i != partnerColumn && i != descriptionColumn)
            others += tree.header()->sectionSize(i);
    const int left = std::max(80, width - others);
    const int partnerWidth = (left * 40 + 50) / 100;
    tree.header()->resizeSection(partnerColumn, partnerWidth);
    tree.header()->resizeSection(descriptionColumn, left - partnerWidth);
}

void ResizeDocumentPicker(QDialog &picker, int hostWidth, int hostHeight, const QWidget &buttons)
{
    // The minimum is at least 550 by 300, or more if the layout needs it. A host of 800 by 400
    // with a button height of 24 asks for 800 by 436.
    const QSize least = picker.minimumSizeHint().expandedTo(QSize(550, 300));
    picker.setMinimumSize(least);
    const QSize wanted(std::max(least.width(), hostWidth),
                       std::max(least.height(), hostHeight + buttons.sizeHint().height() + 12));
    // Within the screen, wherever its caller stands.
    if (const QScreen *screen = picker.screen())
        GrowWithin(picker, wanted, screen->availableGeometry());
    else
        picker.resize(wanted);
}

// The returned bar has no parent yet, so the caller has to place it in a layout or give it one.
// The combos come without items.
TDocumentFilterBar NewDocumentFilterBar(const char *thirdName)
{
    TDocumentFilterBar bar{};
    bar.Bar = new QWidget;
    bar.Bar->setObjectName(QStringLiteral("pnlFilter"));
    bar.Bar->setAutoFillBackground(true);
    auto *filters = new QHBoxLayout(bar.Bar);
    // Pairs the address of each pointer field with an object name, so the loop can store the new
    // combo straight into the bar.
    const std::pair<QComboBox **, const char *> combos[] = {
        {&bar.EntryType, "cboxEntryType"}, {&bar.Partner, "cboxPartner"}, {&bar.Third, thirdName}};
    for (const auto &[combo, name] : combos) {
        *combo = new QComboBox;
        (*combo)->setObjectName(QLatin1String(name));
        filters->addWidget(*combo, 1);
    }
    bar.Cancel = new QPushButton(QStringLiteral("Zrušiť filter"));
    bar.Cancel->setObjectName(QStringLiteral("btnCancelFilter"));
    filters->addWidget(bar.Cancel);
    return bar;
}

void ShowDocumentFilterLook(const std::vector<QComboBox *> &combos, QWidget *bar, QPushButton *cancel)
{
    bool any = false;
    for (QComboBox *combo : combos) {
        // Index 0 is the item that filters nothing, and -1 means no current item; neither counts
        // as an active filter.
        const bool off = combo->currentIndex() > 0;
        any = any || off;
        // A combo with the focus drops the warning colour even when its filter is active, so this
        // function has to run again whenever focus moves.
        combo->setStyleSheet(off && !combo->hasFocus()
                                 ? QStringLiteral("QComboBox { color: %1; }").arg(DocumentWarningText().name())
                                 : QString());
    }
    cancel->setEnabled(any);
    QPalette pal = bar->palette();
    // The Window colour is painted because NewDocumentFilterBar turned on autoFillBackground.
    pal.setColor(QPalette::Window, any ? DocumentPaleRed() : ColorFromBgr(0xEAF4F5));
    bar->setPalette(pal);
}

namespace {

// Reports a combo's focus coming and going.
class TFilterFocusWatch : public QObject {
public:
    TFilterFocusWatch(QObject *parent, std::function<void()> changed) : QObject(parent), FChanged(std::move(changed)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt moves the focus before it sends these events, so hasFocus() already gives the new
        // state inside the callback.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            FChanged();
        // Passing the event on to the base filter, which does not consume it, lets the combo still
        // handle its own focus change.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FChanged;
};

} // namespace

void WatchDocumentFilterFocus(const std::vector<QComboBox *> &combos, const std::function<void()> &changed)
{
    // Each watcher is a child of its combo and is deleted with it. It holds its own copy of
    // changed, so whatever that function refers to must stay valid as long as the combos.
    for (QComboBox *combo : combos)
        combo->installEventFilter(new TFilterFocusWatch(combo, changed));
}
