#include "core/ui/TabLayout.h"

#include "core/ui/Tab.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

void LayOutTab(TfrmTab *tab, QToolBar *toolBar, const std::vector<QWidget *> &treeSide,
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
    rightLayout->addStretch();
    // A window smaller than the editor scrolls it instead of squeezing its
    // fields into each other.
    auto *editor = new QScrollArea(tab->pnlForm);
    editor->setObjectName(QStringLiteral("sbxEditor"));
    editor->setFrameShape(QFrame::NoFrame);
    editor->setWidgetResizable(true);
    editor->setWidget(right);
    editor->viewport()->setAutoFillBackground(false);
    right->setAutoFillBackground(false);
    auto *columns = new QHBoxLayout;
    columns->addWidget(left, treeStretch);
    columns->addWidget(editor, editorStretch);
    auto *layout = new QVBoxLayout(tab->pnlForm);
    layout->addWidget(toolBar);
    layout->addLayout(columns, 1);
}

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
