/*
 * Creates a hidden, wrapped hint label in the alert colour and shows or hides it according to the
 * item ids of a combo box. When the visibility changes, the window around the label is resized to
 * fit.
 */
#include "core/ui/PurposesHint.h"

#include "core/rules/BookNames.h"
#include "core/ui/Colors.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <algorithm>
#include <vector>

namespace {

void ShowPurposesHintWindow(QLabel *hint, bool shown)
{
    // Equal values mean a change is due: hidden and wanted, or visible and unwanted. Otherwise the
    // window keeps its size.
    if (hint->isHidden() != shown)
        return;
    hint->setVisible(shown);
    QWidget *window = hint->window();
    QLayout *layout = window->layout();
    if (!layout)
        return;
    // The wrapped lines' height depends on the width the window keeps.
    layout->activate();
    window->adjustSize();
    // Keeps the width and only ever raises the height, to what the wrapped text needs at that
    // width.
    window->resize(window->width(), std::max(window->height(), layout->totalHeightForWidth(window->width())));
}

} // namespace

QLabel *NewPurposesHint(TBookkeeping mode)
{
    auto *hint = new QLabel(PurposesHintText(mode));
    hint->setObjectName(QStringLiteral("lbPurposesHint"));
    hint->setWordWrap(true);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, AlertColor);
    hint->setPalette(palette);
    hint->hide();
    return hint;
}

void UpdatePurposesHint(QLabel *hint, const QComboBox *items)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < items->count(); ++i)
        ids.push_back(items->itemData(i).toInt());
    ShowPurposesHintWindow(hint, ShowsPurposesHint(ids));
}
