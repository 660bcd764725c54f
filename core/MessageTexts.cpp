#include "core/MessageTexts.h"

#include "core/StringTable.h"

#include <QAbstractItemView>
#include <QLabel>

namespace {

const QString ParagraphBreak = QStringLiteral("\r\n\n");
const QString Tail = QStringLiteral("   ");

QString CellText(const QAbstractItemView *tree, const QModelIndex &current, int column)
{
    const QAbstractItemModel *model = tree->model();
    if (column < 0 || column >= model->columnCount(current.parent()))
        return QString();
    return model->index(current.row(), column, current.parent()).data(Qt::DisplayRole).toString();
}

} // namespace

QString InvalidValueMessage(const QString &fieldCaption, const QString &reason)
{
    QString caption = fieldCaption;
    caption.remove(QLatin1Char('&'));
    return SInvalidValueInField + QStringLiteral(" <") + caption + QLatin1Char('>') + Tail + ParagraphBreak + reason +
           Tail;
}

QString InvalidValueMessageForLabel(const QLabel *label, const QString &reason)
{
    return InvalidValueMessage(label ? label->text() : QString(), reason);
}

QString PadMessage(const QString &text)
{
    return text + Tail;
}

QString InUseMessage(const QString &what, const QString &users)
{
    return what + QStringLiteral(" sa používa:") + Tail + ParagraphBreak + QStringLiteral("    ") + users;
}

QString SelectedRowText(const QAbstractItemView *tree, int columnA, int columnB)
{
    if (!tree || !tree->model() || !tree->selectionModel())
        return QString();
    const QModelIndex current = tree->selectionModel()->currentIndex();
    if (!current.isValid() || !tree->selectionModel()->isRowSelected(current.row(), current.parent()))
        return QString();
    QString text = CellText(tree, current, columnA);
    const QString second = CellText(tree, current, columnB);
    if (!second.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("  -  ")) + second;
    return text;
}

QString ConfirmWithSelection(const QString &question, const QAbstractItemView *tree, int columnA, int columnB)
{
    return question + Tail + ParagraphBreak + QStringLiteral("    ") + SelectedRowText(tree, columnA, columnB) + Tail;
}
